// Shared helpers of the dialog tests: a temporary user folder for the settings files a
// dialog reads and writes, writing a file, and reading such an INI file back.
#pragma once

#include <QByteArray>
#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QHash>
#include <QSettings>
#include <QString>
#include <QStringList>
#include <QTemporaryDir>
#include <QTranslator>
#include <QVariant>

#include "gui/kit/hdrcollapsible.h"
#include "gui/kit/hdrdialogs.h"

namespace guitest {

// A fresh temporary folder made the user folder (HDRCollapsible::SetUserFolder) while it
// lives; at its end the user folder is cleared and the folder removed with its files.
class TempUserFolder
{
public:
    TempUserFolder()
    {
        if (m_Dir.isValid())
            HDRCollapsible::SetUserFolder(m_Dir.path() + QLatin1Char('/'));
    }
    ~TempUserFolder() { HDRCollapsible::SetUserFolder(QString()); }
    TempUserFolder(const TempUserFolder&) = delete;
    TempUserFolder& operator=(const TempUserFolder&) = delete;

    bool isValid() const { return m_Dir.isValid(); }
    // The folder without a trailing separator.
    QString path() const { return m_Dir.path(); }

private:
    QTemporaryDir m_Dir;
};

// Writes bytes as the file at path, making its folder first; false when it cannot be
// written whole.
inline bool WriteFile(const QString& path, const QByteArray& bytes)
{
    QDir().mkpath(QFileInfo(path).path());
    QFile file(path);
    return file.open(QIODevice::WriteOnly) && file.write(bytes) == bytes.size();
}

// All stored values of an INI file as QSettings reads them ("group/key" names).
inline QVariantMap ReadIni(const QString& path)
{
    QVariantMap values;
    QSettings settings(path, QSettings::IniFormat);
    for (const QString& key : settings.allKeys())
        values.insert(key, settings.value(key));
    return values;
}

// The key names of an INI file's key lines in file order, named as QSettings names them:
// "group/key", and the bare key in the [General] section or before any section.
inline QStringList IniKeyOrder(const QString& path)
{
    QStringList keys;
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly | QIODevice::Text))
        return keys;
    QString group;
    for (const QByteArray& line : file.readAll().split('\n')) {
        const int eq = line.indexOf('=');
        if (line.startsWith('[')) {
            group = QString::fromLatin1(line.mid(1, line.indexOf(']') - 1));
        } else if (eq > 0) {
            const QString key = QString::fromLatin1(line.left(eq).trimmed());
            keys << (group.isEmpty() || group == QLatin1String("General")
                         ? key
                         : group + QLatin1Char('/') + key);
        }
    }
    return keys;
}

// For screenshots in one language: while it lives, the translation file named by the
// environment variable NEVKO_SCREENSHOT_QM (a compiled .qm) is installed in the
// application. Without the variable nothing is installed and the source texts show.
class ScreenshotTranslator
{
public:
    ScreenshotTranslator()
    {
        const QString file = qEnvironmentVariable("NEVKO_SCREENSHOT_QM");
        m_bInstalled = !file.isEmpty() && m_Translator.load(file) &&
                       QCoreApplication::installTranslator(&m_Translator);
    }
    // Whether a translation file was installed.
    bool Installed() const { return m_bInstalled; }
    // The language of the installed file as a picture-name suffix, from its name
    // ("sorvane_de_DE.qm" gives "_de"); empty without one.
    QString Suffix() const
    {
        if (!m_bInstalled)
            return QString();
        const QString name = QFileInfo(qEnvironmentVariable("NEVKO_SCREENSHOT_QM")).completeBaseName();
        return QLatin1Char('_') + name.section(QLatin1Char('_'), -2, -2);
    }
    ~ScreenshotTranslator()
    {
        if (m_bInstalled)
            QCoreApplication::removeTranslator(&m_Translator);
    }
    ScreenshotTranslator(const ScreenshotTranslator&) = delete;
    ScreenshotTranslator& operator=(const ScreenshotTranslator&) = delete;

private:
    QTranslator m_Translator;
    bool m_bInstalled = false;
};

// Counts what a dialog tells the main window through HDRInfoDialog's host while it lives
// (info dock hidden, show-info state handed back); the host is emptied at its end.
class InfoHostRecorder
{
public:
    InfoHostRecorder()
    {
        s_iHidden = 0;
        s_iHandedBack = 0;
        HDRInfoDialog::SHost host;
        host.hideInfoDock = [] { ++s_iHidden; };
        host.setShowInfoChecked = [](bool) { ++s_iHandedBack; };
        HDRInfoDialog::SetHost(host);
    }
    ~InfoHostRecorder() { HDRInfoDialog::SetHost(HDRInfoDialog::SHost()); }
    InfoHostRecorder(const InfoHostRecorder&) = delete;
    InfoHostRecorder& operator=(const InfoHostRecorder&) = delete;

    int Calls() const { return s_iHidden + s_iHandedBack; }

private:
    static inline int s_iHidden = 0;
    static inline int s_iHandedBack = 0;
};

// A translator from a table ("context|source" -> text), installed while it lives: texts a
// test needs translated without a translation file.
class TableTranslator : public QTranslator
{
public:
    explicit TableTranslator(QHash<QString, QString> table) : m_Table(std::move(table))
    {
        QCoreApplication::installTranslator(this);
    }
    ~TableTranslator() override { QCoreApplication::removeTranslator(this); }
    bool isEmpty() const override { return false; }
    QString translate(const char* context, const char* source, const char* = nullptr, int = -1) const override
    {
        return m_Table.value(QString::fromUtf8(context) + QLatin1Char('|') + QString::fromUtf8(source));
    }

private:
    QHash<QString, QString> m_Table;
};

}  // namespace guitest
