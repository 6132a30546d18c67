// The prompt service of the program: the model's message boxes and questions
// as modal QMessageBox dialogs.
#pragma once

#include "platform/Prompt.h"

#include <QString>

class QWidget;

class CQtPromptService : public IPromptService {
public:
    // parent: the window the boxes belong to (may be null). title: the box
    // caption when the model gives none (the application's name when empty).
    explicit CQtPromptService(QWidget* parent = nullptr, QString title = QString());

    int MessageBox(const CString& text, const CString& caption, UINT type) override;
    void SetParent(QWidget* parent) { m_parent = parent; }

private:
    QWidget* m_parent;
    QString m_title;
};
