#include "platform/qt/QtSettingsStore.h"

#include <QByteArray>
#include <QString>
#include <QStringList>
#include <QVariant>

#include <algorithm>

namespace {

QString KeyOf(const char* section, const char* entry)
{
    return QString::fromUtf8(section ? section : "") + QLatin1Char('/') + QString::fromUtf8(entry ? entry : "");
}

}  // namespace

CQtSettingsStore::CQtSettingsStore(const QString& organization, const QString& application)
    : m_settings(std::make_unique<QSettings>(organization, application))
{
}

CQtSettingsStore::CQtSettingsStore(const QString& iniPath)
    : m_settings(std::make_unique<QSettings>(iniPath, QSettings::IniFormat))
{
}

bool CQtSettingsStore::GetString(const char* section, const char* entry, CString& out) const
{
    const QString key = KeyOf(section, entry);
    if (!m_settings->contains(key))
        return false;
    const QVariant v = m_settings->value(key);
    if (v.typeId() == QMetaType::QByteArray)
        return false;  // bytes are no text
    if (!v.canConvert<QString>())
        return false;
    out = CString(v.toString().toUtf8().toStdString());
    return true;
}

bool CQtSettingsStore::GetInt(const char* section, const char* entry, int& out) const
{
    const QString key = KeyOf(section, entry);
    if (!m_settings->contains(key))
        return false;
    const QVariant v = m_settings->value(key);
    if (v.typeId() == QMetaType::Int) {
        out = v.toInt();
        return true;
    }
    if (v.typeId() == QMetaType::QString)
        return SettingsText::ParseInt(CString(v.toString().toUtf8().toStdString()), out);
    return false;
}

bool CQtSettingsStore::GetBinary(const char* section, const char* entry, std::vector<BYTE>& out) const
{
    const QString key = KeyOf(section, entry);
    if (!m_settings->contains(key))
        return false;
    const QVariant v = m_settings->value(key);
    if (v.typeId() != QMetaType::QByteArray)
        return false;
    const QByteArray b = v.toByteArray();
    out.assign(reinterpret_cast<const BYTE*>(b.constData()), reinterpret_cast<const BYTE*>(b.constData()) + b.size());
    return true;
}

void CQtSettingsStore::WriteString(const char* section, const char* entry, const char* value)
{
    m_settings->setValue(KeyOf(section, entry), QString::fromUtf8(value ? value : ""));
}

void CQtSettingsStore::WriteInt(const char* section, const char* entry, int value)
{
    m_settings->setValue(KeyOf(section, entry), value);
}

void CQtSettingsStore::WriteBinary(const char* section, const char* entry, const std::vector<BYTE>& value)
{
    m_settings->setValue(KeyOf(section, entry),
                         QByteArray(reinterpret_cast<const char*>(value.data()), static_cast<qsizetype>(value.size())));
}

bool CQtSettingsStore::HasEntry(const char* section, const char* entry) const
{
    return m_settings->contains(KeyOf(section, entry));
}

void CQtSettingsStore::DeleteEntry(const char* section, const char* entry)
{
    m_settings->remove(KeyOf(section, entry));
}

void CQtSettingsStore::DeleteSection(const char* section)
{
    m_settings->remove(QString::fromUtf8(section ? section : ""));
}

std::vector<CString> CQtSettingsStore::GetEntries(const char* section) const
{
    m_settings->beginGroup(QString::fromUtf8(section ? section : ""));
    const QStringList keys = m_settings->childKeys();
    m_settings->endGroup();
    std::vector<CString> names;
    for (const QString& k : keys)
        names.push_back(CString(k.toUtf8().toStdString()));
    std::sort(names.begin(), names.end());
    return names;
}

void CQtSettingsStore::Sync()
{
    m_settings->sync();
}
