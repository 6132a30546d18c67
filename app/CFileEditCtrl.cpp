#include "app/CFileEditCtrl.h"

#include <QAction>
#include <QDir>
#include <QFileDialog>
#include <QFileInfo>
#include <QKeyEvent>
#include <QStyle>
#include <QTimer>

CFileEditCtrl::CFileEditCtrl(QWidget* parent) : QLineEdit(parent)
{
    m_Browse = addAction(style()->standardIcon(QStyle::SP_DirOpenIcon), QLineEdit::TrailingPosition);
    m_Browse->setToolTip(QStringLiteral("Browse"));
    connect(m_Browse, &QAction::triggered, this, &CFileEditCtrl::Browse);
}

bool CFileEditCtrl::SetBrowseFlags(unsigned flags)
{
    const bool file = flags & BrowseFile;
    const bool folder = flags & BrowseFolder;
    if (file == folder)
        return false;
    m_Flags = flags;
    return true;
}

QString CFileEditCtrl::ParsePath(const QString& text, unsigned flags)
{
    QString s = text;
    int start = 0;
    while (start < s.size() && (s[start] == QLatin1Char(';') || s[start].isSpace()))
        ++start;
    s = s.mid(start);
    const int semi = s.indexOf(QLatin1Char(';'));
    if (semi >= 0)
        s = s.left(semi);
    s = s.trimmed();
    if (s.isEmpty())
        return s;
    if (flags & BrowseFolder) {
        s = s.left(4096);
        if (flags & TrailingBackslash) {
            if (!s.endsWith(QLatin1Char('/')))
                s += QLatin1Char('/');
        } else if (s.size() > 1 && s.endsWith(QLatin1Char('/'))) {
            s.chop(1); // the root keeps its separator
        }
        return s;
    }
    return s;
}

QString CFileEditCtrl::GetFullPath() const
{
    const QString path = ParsePath(text(), m_Flags);
    if (path.isEmpty() || QDir::isAbsolutePath(path))
        return path;
    return QDir::current().absoluteFilePath(path);
}

QString CFileEditCtrl::ValidatePath() const
{
    const QString path = GetFullPath();
    if (path.isEmpty())
        return QStringLiteral("Enter an existing file.");
    const QFileInfo fi(path);
    if (!fi.exists())
        return QStringLiteral("%1 does not exist.").arg(path);
    if ((m_Flags & BrowseFolder) && !fi.isDir())
        return QStringLiteral("%1 is not a folder.").arg(path);
    if ((m_Flags & BrowseFile) && fi.isDir())
        return QStringLiteral("%1 is not a file.").arg(path);
    return QString();
}

QString CFileEditCtrl::RunDialog() const
{
    if (m_Dialog)
        return m_Dialog(*this);
    const QString current = GetFullPath();
    if (m_Flags & BrowseFolder) {
        QString chosen = QFileDialog::getExistingDirectory(const_cast<CFileEditCtrl*>(this), QStringLiteral("Browse for Folder"), current);
        if (!chosen.isEmpty() && (m_Flags & TrailingBackslash) && !chosen.endsWith(QLatin1Char('/')))
            chosen += QLatin1Char('/');
        return chosen;
    }
    // Start at the nearest existing folder of the typed path.
    QString start = current;
    while (!start.isEmpty() && !QFileInfo(start).exists())
        start = QFileInfo(start).path() == start ? QString() : QFileInfo(start).path();
    QFileDialog dialog(const_cast<CFileEditCtrl*>(this), QStringLiteral("Browse for File"), start);
    dialog.setFileMode(QFileDialog::ExistingFile);
    QStringList filters;
    if (m_Flags & PdfFilter)
        filters << QStringLiteral("PDF Files (*.pdf)");
    filters << QStringLiteral("All Files (*)");
    dialog.setNameFilters(filters);
    dialog.setLabelText(QFileDialog::Accept, QStringLiteral("Select"));
    if (dialog.exec() != QDialog::Accepted || dialog.selectedFiles().isEmpty())
        return QString();
    return dialog.selectedFiles().first();
}

void CFileEditCtrl::Browse()
{
    if (m_OnButtonClicked && m_OnButtonClicked())
        return;
    const QString chosen = RunDialog();
    const bool taken = m_OnBrowseDone && m_OnBrowseDone(chosen);
    if (!chosen.isEmpty() && !taken)
        setText(chosen);
    setFocus();
}

void CFileEditCtrl::keyPressEvent(QKeyEvent* event)
{
    if ((event->modifiers() & Qt::ControlModifier) && event->key() == Qt::Key_Period) {
        Browse();
        return;
    }
    QLineEdit::keyPressEvent(event);
}

void CFileEditCtrl::focusInEvent(QFocusEvent* event)
{
    QLineEdit::focusInEvent(event);
    QTimer::singleShot(0, this, &QLineEdit::selectAll);
}
