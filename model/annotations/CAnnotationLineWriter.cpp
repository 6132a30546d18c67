#include "model/annotations/CAnnotationLineWriter.h"

#include "model/display/CAnnotation.h"
#include "model/units/CUnitFormatter.h"
#include "model/values/CPsychrometricData.h"

namespace {

constexpr int kDryBulbKind = 400;         // temperature
constexpr int kRelativeHumidityKind = 202; // a fraction shown in percent

// Makes the secondary unit system current for its lifetime.
class SecondarySystem {
public:
    explicit SecondarySystem(CUnitFormatter& formatter) : m_Formatter(formatter)
    {
        m_Formatter.SetCurrentSystem(m_Formatter.GetSecondarySystem());
    }
    ~SecondarySystem() { m_Formatter.SetCurrentSystem(m_Formatter.GetPrimarySystem()); }
    SecondarySystem(const SecondarySystem&) = delete;
    SecondarySystem& operator=(const SecondarySystem&) = delete;

private:
    CUnitFormatter& m_Formatter;
};

// Where a text holds several characters, the UTF-8 sequence of each.
CString WithLineFeedBetweenCharacters(const CString& text)
{
    const char* s = text.GetString();
    CString result;
    for (size_t i = 0; s[i] != '\0';) {
        size_t next = i + 1;
        while (s[next] != '\0' && (static_cast<unsigned char>(s[next]) & 0xC0) == 0x80)
            ++next;
        for (size_t k = i; k < next; ++k)
            result += s[k];
        if (s[next] != '\0')
            result += '\n';
        i = next;
    }
    return result;
}

} // namespace

CAnnotationLineWriter::CAnnotationLineWriter(IAnnotationTextSink& sink, CUnitFormatter& formatter)
    : m_Sink(sink), m_Formatter(formatter)
{
}

bool CAnnotationLineWriter::IsDual() const
{
    return m_Formatter.IsDualDisplay();
}

CString CAnnotationLineWriter::Units(int kind)
{
    return m_Formatter.FormatUnits(kind, true, true);
}

CString CAnnotationLineWriter::SecondaryValue(int kind, double value)
{
    SecondarySystem secondary(m_Formatter);
    return m_Formatter.FormatValue(kind, value, false);
}

CString CAnnotationLineWriter::SecondaryValueWithUnits(int kind, double value)
{
    SecondarySystem secondary(m_Formatter);
    return m_Formatter.FormatValueString(kind, value, false, true);
}

CString CAnnotationLineWriter::SecondaryUnits(int kind)
{
    SecondarySystem secondary(m_Formatter);
    return m_Formatter.FormatUnits(kind, true, true);
}

void CAnnotationLineWriter::Segment(const CString& text, int style)
{
    if (!text.IsEmpty())
        m_Sink.AddSegment(text, style);
}

void CAnnotationLineWriter::BeginLine(const CAnnotationLineFormat& format)
{
    m_Sink.NewItem();
    m_Sink.NewLine();
    Segment(format.m_Label, TextColour_Plain);
}

void CAnnotationLineWriter::EndLine(const CAnnotationLineFormat& format)
{
    Segment(format.m_Suffix, TextColour_Plain);
}

void CAnnotationLineWriter::AddText(const CString& text)
{
    AddTextBlock(CAnnotationLineFormat(), text);
}

void CAnnotationLineWriter::AddTextBlock(const CAnnotationLineFormat& format, const CString& text)
{
    if (text.IsEmpty())
        return;
    m_Sink.NewItem();
    m_Sink.AddText(format.m_bVertical ? WithLineFeedBetweenCharacters(text) : text, TextColour_Plain);
}

void CAnnotationLineWriter::AddValueLine(const CAnnotationLineFormat& format, int kind, double value, bool fine)
{
    BeginLine(format);
    const CString primary = m_Formatter.FormatValueString(kind, value, fine, true);
    Segment(primary, TextColour_Plain);
    if (IsDual()) {
        const CString secondary = SecondaryValueWithUnits(kind, value);
        if (secondary != primary)
            Segment(" (" + secondary + ")", TextColour_Plain);
    }
    EndLine(format);
}

void CAnnotationLineWriter::AddValuePairLine(const CAnnotationLineFormat& format, int kind, double value1,
                                             double value2, bool fine1, bool fine2)
{
    BeginLine(format);
    const CString units = Units(kind);
    Segment(m_Formatter.FormatValue(kind, value1, fine1) + format.m_Separator +
                m_Formatter.FormatValue(kind, value2, fine2) + units,
            TextColour_Plain);
    if (IsDual()) {
        const CString secondaryUnits = SecondaryUnits(kind);
        if (secondaryUnits != units)
            Segment(" (" + SecondaryValue(kind, value1) + format.m_Separator + SecondaryValue(kind, value2) +
                        secondaryUnits + ")",
                    TextColour_Plain);
    }
    EndLine(format);
}

void CAnnotationLineWriter::AddValueTripleLine(const CAnnotationLineFormat& format, int kind, double value1,
                                               double value2, double value3, bool fine1, bool fine2, bool fine3)
{
    BeginLine(format);
    const CString units = Units(kind);
    const CString& sep = format.m_Separator;
    Segment(m_Formatter.FormatValue(kind, value1, fine1) + sep + m_Formatter.FormatValue(kind, value2, fine2) + sep +
                m_Formatter.FormatValue(kind, value3, fine3) + units,
            TextColour_Plain);
    if (IsDual()) {
        const CString secondaryUnits = SecondaryUnits(kind);
        if (secondaryUnits != units)
            Segment(" (" + SecondaryValue(kind, value1) + sep + SecondaryValue(kind, value2) + sep +
                        SecondaryValue(kind, value3) + secondaryUnits + ")",
                    TextColour_Plain);
    }
    EndLine(format);
}

void CAnnotationLineWriter::AddQuantityPairLine(const CAnnotationLineFormat& format, int kind1, int kind2,
                                                double value1, double value2, bool fine1, bool fine2)
{
    BeginLine(format);
    const CString p1 = m_Formatter.FormatValueString(kind1, value1, fine1, true);
    const CString p2 = m_Formatter.FormatValueString(kind2, value2, fine2, true);
    Segment(p1 + format.m_Separator + p2, TextColour_Plain);
    if (IsDual()) {
        const CString s1 = SecondaryValueWithUnits(kind1, value1);
        const CString s2 = SecondaryValueWithUnits(kind2, value2);
        if (s1 != p1 || s2 != p2)
            Segment(" (" + s1 + format.m_Separator + s2 + ")", TextColour_Plain);
    }
    EndLine(format);
}

void CAnnotationLineWriter::AddQuantityTripleLine(const CAnnotationLineFormat& format, int kind1, int kind2,
                                                  int kind3, double value1, double value2, double value3,
                                                  bool fine1, bool fine2, bool fine3)
{
    BeginLine(format);
    const CString& sep = format.m_Separator;
    const CString p1 = m_Formatter.FormatValueString(kind1, value1, fine1, true);
    const CString p2 = m_Formatter.FormatValueString(kind2, value2, fine2, true);
    const CString p3 = m_Formatter.FormatValueString(kind3, value3, fine3, true);
    Segment(p1 + sep + p2 + sep + p3, TextColour_Plain);
    if (IsDual()) {
        const CString s1 = SecondaryValueWithUnits(kind1, value1);
        const CString s2 = SecondaryValueWithUnits(kind2, value2);
        const CString s3 = SecondaryValueWithUnits(kind3, value3);
        if (s1 != p1 || s2 != p2 || s3 != p3)
            Segment(" (" + s1 + sep + s2 + sep + s3 + ")", TextColour_Plain);
    }
    EndLine(format);
}

void CAnnotationLineWriter::AddQuantityLine(CAnnotationLineFormat& format, int kind, BOOL showHeating,
                                            BOOL showCooling, double heating, double cooling, bool fineHeating,
                                            bool fineCooling)
{
    if (!showHeating && !showCooling)
        return;
    const double unset = GetUnsetValue(kind);
    if (!showHeating)
        heating = unset;
    if (!showCooling)
        cooling = unset;

    const CString H = m_Formatter.FormatValue(kind, heating, fineHeating);
    const CString C = m_Formatter.FormatValue(kind, cooling, fineCooling);
    const CString U = m_Formatter.FormatValue(kind, unset, false);
    const CString units = Units(kind);
    const bool dual = IsDual();
    const CString SH = dual ? SecondaryValue(kind, heating) : CString();
    const CString SC = dual ? SecondaryValue(kind, cooling) : CString();
    const CString SU = dual ? SecondaryValue(kind, unset) : CString();
    const CString secondaryUnits = dual ? SecondaryUnits(kind) : CString();
    const bool parenthesis = dual && secondaryUnits != units;

    int layout = format.m_Layout;
    if (layout > AnnotationLayout_OneLine)
        return;
    const int twoOrOne = format.m_bTwoLines ? AnnotationLayout_TwoLines : AnnotationLayout_OneLine;
    if (layout == AnnotationLayout_Automatic || layout == AnnotationLayout_DecideOnly) {
        if (showHeating && !showCooling)
            layout = AnnotationLayout_Heating;
        else if (!showHeating)
            layout = AnnotationLayout_Cooling;
        else if (H == C)
            layout = AnnotationLayout_Both;
        else if (C == U)
            layout = AnnotationLayout_Heating;
        else if (H == U)
            layout = AnnotationLayout_Cooling;
        else
            layout = twoOrOne;
    } else if (layout >= AnnotationLayout_Both) {
        layout = H == C ? AnnotationLayout_Both : twoOrOne;
    }
    if (format.m_Layout == AnnotationLayout_DecideOnly) {
        format.m_Layout = layout;
        return;
    }

    // One value with its units and its second-system parenthesis.
    auto valueRun = [&](const CString& value, const CString& secondary, int style) {
        Segment(value, style);
        Segment(units, TextColour_Plain);
        if (parenthesis) {
            Segment(" (", TextColour_Plain);
            Segment(secondary, style);
            Segment(secondaryUnits + ")", TextColour_Plain);
        }
    };

    BeginLine(format);
    switch (layout) {
    case AnnotationLayout_NotSet: valueRun(U, SU, TextColour_Plain); break;
    case AnnotationLayout_Heating: valueRun(H, SH, TextColour_Heating); break;
    case AnnotationLayout_Cooling: valueRun(C, SC, TextColour_Cooling); break;
    case AnnotationLayout_Both: valueRun(H, SH, TextColour_Both); break;
    case AnnotationLayout_TwoLines:
        valueRun(H, SH, TextColour_Heating);
        m_Sink.NewLine();
        valueRun(C, SC, TextColour_Cooling);
        break;
    case AnnotationLayout_OneLine:
        Segment(H, TextColour_Heating);
        Segment("/", TextColour_Plain);
        Segment(C, TextColour_Cooling);
        Segment(units, TextColour_Plain);
        if (parenthesis) {
            Segment(" (", TextColour_Plain);
            Segment(SH, TextColour_Heating);
            Segment("/", TextColour_Plain);
            Segment(SC, TextColour_Cooling);
            Segment(secondaryUnits + ")", TextColour_Plain);
        }
        break;
    default: break;
    }
    EndLine(format);
}

void CAnnotationLineWriter::AddPsychrometricLine(CAnnotationLineFormat& format, int property, BOOL showHeating,
                                                 BOOL showCooling, const CPsychrometricData& heating,
                                                 const CPsychrometricData& cooling, bool fineHeating,
                                                 bool fineCooling)
{
    if (!showHeating && !showCooling)
        return;
    if (property == 1)
        AddQuantityLine(format, kDryBulbKind, showHeating, showCooling, heating.GetDryBulb(), cooling.GetDryBulb(),
                        fineHeating, fineCooling);
    else if (property == 4)
        AddQuantityLine(format, kRelativeHumidityKind, showHeating, showCooling, heating.GetRelativeHumidity(),
                        cooling.GetRelativeHumidity(), fineHeating, fineCooling);
}

void CAnnotationLineWriter::AddAirStateLine(CAnnotationLineFormat& format, BOOL showHeating, BOOL showCooling,
                                            const CPsychrometricData& heating, const CPsychrometricData& cooling,
                                            bool fineHeating, bool fineCooling)
{
    if (!showHeating && !showCooling)
        return;
    const double unsetDryBulb = GetUnsetValue(kDryBulbKind);
    const double unsetHumidity = GetUnsetValue(kRelativeHumidityKind);
    const double hDryBulb = showHeating ? heating.GetDryBulb() : unsetDryBulb;
    const double hHumidity = showHeating ? heating.GetRelativeHumidity() : unsetHumidity;
    const double cDryBulb = showCooling ? cooling.GetDryBulb() : unsetDryBulb;
    const double cHumidity = showCooling ? cooling.GetRelativeHumidity() : unsetHumidity;

    const CString Hdb = m_Formatter.FormatValue(kDryBulbKind, hDryBulb, fineHeating);
    const CString Hrh = m_Formatter.FormatValue(kRelativeHumidityKind, hHumidity, fineHeating);
    const CString Cdb = m_Formatter.FormatValue(kDryBulbKind, cDryBulb, fineCooling);
    const CString Crh = m_Formatter.FormatValue(kRelativeHumidityKind, cHumidity, fineCooling);
    const CString Udb = m_Formatter.FormatValue(kDryBulbKind, unsetDryBulb, false);
    const CString Urh = m_Formatter.FormatValue(kRelativeHumidityKind, unsetHumidity, false);
    const CString dryBulbUnits = Units(kDryBulbKind);
    const CString humidityUnits = Units(kRelativeHumidityKind);
    const bool dual = IsDual();
    const CString secondaryUnits = dual ? SecondaryUnits(kDryBulbKind) : CString();
    const bool parenthesis = dual && secondaryUnits != dryBulbUnits;
    const bool agree = Hdb == Cdb && Hrh == Crh;

    int layout = format.m_Layout;
    if (layout > AnnotationLayout_OneLine)
        return;
    if (layout == AnnotationLayout_Automatic || layout == AnnotationLayout_DecideOnly) {
        if (showHeating && !showCooling)
            layout = AnnotationLayout_Heating;
        else if (!showHeating)
            layout = AnnotationLayout_Cooling;
        else if (agree)
            layout = AnnotationLayout_Both;
        else if (Cdb == Udb && Crh == Urh)
            layout = AnnotationLayout_Heating;
        else if (Hdb == Udb && Hrh == Urh)
            layout = AnnotationLayout_Cooling;
        else
            layout = AnnotationLayout_TwoLines;
    } else if (layout >= AnnotationLayout_Both) {
        layout = agree ? AnnotationLayout_Both : AnnotationLayout_TwoLines;
    }
    if (format.m_Layout == AnnotationLayout_DecideOnly) {
        format.m_Layout = layout;
        return;
    }

    // One state: dry bulb with units and parenthesis, then the humidity,
    // all in the state's colour style.
    auto stateRun = [&](const CString& dryBulb, double dryBulbValue, const CString& humidity, int style) {
        Segment(dryBulb + dryBulbUnits, style);
        if (parenthesis)
            Segment(" (" + SecondaryValue(kDryBulbKind, dryBulbValue) + secondaryUnits + ")", style);
        Segment(", " + humidity + humidityUnits, style);
    };

    BeginLine(format);
    switch (layout) {
    case AnnotationLayout_NotSet: stateRun(Udb, unsetDryBulb, Urh, TextColour_Plain); break;
    case AnnotationLayout_Heating: stateRun(Hdb, hDryBulb, Hrh, TextColour_Heating); break;
    case AnnotationLayout_Cooling: stateRun(Cdb, cDryBulb, Crh, TextColour_Cooling); break;
    case AnnotationLayout_Both: stateRun(Hdb, hDryBulb, Hrh, TextColour_Both); break;
    case AnnotationLayout_TwoLines:
        stateRun(Hdb, hDryBulb, Hrh, TextColour_Heating);
        m_Sink.NewLine();
        stateRun(Cdb, cDryBulb, Crh, TextColour_Cooling);
        break;
    default: break;
    }
    EndLine(format);
}

void CAnnotationLineWriter::AddTextPairLine(CAnnotationLineFormat& format, BOOL showHeating, BOOL showCooling,
                                            const CString& heating, const CString& cooling)
{
    if (!showHeating && !showCooling)
        return;
    const CString H = showHeating ? heating : CString();
    const CString C = showCooling ? cooling : CString();
    int layout = format.m_Layout;
    if (layout > AnnotationLayout_OneLine)
        return;
    if (layout == AnnotationLayout_Automatic || layout == AnnotationLayout_DecideOnly) {
        if (H == C)
            layout = AnnotationLayout_Both;
        else if (C.IsEmpty())
            layout = AnnotationLayout_Heating;
        else if (H.IsEmpty())
            layout = AnnotationLayout_Cooling;
        else
            layout = AnnotationLayout_OneLine;
    } else if (layout >= AnnotationLayout_Both) {
        layout = H == C ? AnnotationLayout_Both : AnnotationLayout_OneLine;
    }
    if (format.m_Layout == AnnotationLayout_DecideOnly) {
        format.m_Layout = layout;
        return;
    }

    m_Sink.NewItem();
    const bool vertical = format.m_bVertical != 0;
    if (!vertical)
        m_Sink.NewLine();
    auto put = [&](const CString& text, int style) {
        if (text.IsEmpty())
            return;
        if (vertical)
            m_Sink.AddVerticalText(text, style);
        else
            m_Sink.AddSegment(text, style);
    };
    put(format.m_Label, TextColour_Plain);
    switch (layout) {
    case AnnotationLayout_Heating: put(H, TextColour_Heating); break;
    case AnnotationLayout_Cooling: put(C, TextColour_Cooling); break;
    case AnnotationLayout_Both: put(H, TextColour_Both); break;
    case AnnotationLayout_OneLine:
        put(H, TextColour_Heating);
        put(format.m_Separator, TextColour_Plain);
        put(C, TextColour_Cooling);
        break;
    default: break;
    }
    put(format.m_Suffix, TextColour_Plain);
}
