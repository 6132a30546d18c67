// Tolerant comparisons and step roundings of inch-pound doubles.
//
// Every calculation in Orvane and in the selection plug-ins compares and rounds
// through these functions, never with bare == < >, so that a value compared in
// the program and in a plug-in gives the same answer. The tolerance is always
// absolute and always given by the caller. Any comparison with a NaN operand is
// false, IsNotEqual included.
//
// This header and its source are compiled into every plug-in: keep them free of
// anything but the C++ standard library.
#pragma once


// a == b within tol: tol > |a - b| (strict).
bool IsEqual(double a, double b, double tol);
// a differs from b by at least tol: |a - b| >= tol.
bool IsNotEqual(double a, double b, double tol);
bool IsGreater(double a, double b, double tol);
bool IsGreaterOrEqual(double a, double b, double tol);
bool IsLess(double a, double b, double tol);
bool IsLessOrEqual(double a, double b, double tol);

// Nearest integer, halves away from zero.
int RoundToInt(double x);

// Step roundings. A step of exactly 0 returns x; any step below 1e-9, negative
// ones included, is taken as 1e-9.
//
// RoundNearest uses 0.501 of a step rather than a half: a value 0.499 of a step
// or more beyond a multiple goes away from zero.
double RoundNearest(double x, double step);
// Toward minus infinity.
double RoundDown(double x, double step);
// Up to the next multiple; a value within 1e-7 above a multiple stays on it.
double RoundUp(double x, double step);

// 1 / x, or 0 when x is within 1e-5 of zero.
double SafeReciprocal(double x);

// Restores the floating-point environment the calculations expect: round to
// nearest, every exception masked. Called after plug-in calls, which may leave
// the environment changed.
void ResetFloatingPointControl();
