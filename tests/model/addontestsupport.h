// Add-on packages and installed add-ons made by the tests.
#pragma once

#include <QByteArray>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QSettings>
#include <QString>
#include <QStringList>

#include <vector>

namespace addontest {

inline void WriteFile(const QString& path, const QByteArray& bytes)
{
    QDir().mkpath(QFileInfo(path).path());
    QFile file(path);
    file.open(QIODevice::WriteOnly);
    file.write(bytes);
}

// A package description for this program ("family" 3, identity 318205, minimum 4.42.2821)
// with the extra lines appended (later keys override earlier ones in the file).
inline QByteArray PackageText(const QString& name, const QByteArray& extra = QByteArray())
{
    return "[Addon]\nname=" + name.toUtf8() +
           "\nfamily=3\nhash=318205\nmajorversion=4\nminorversion=42\nbuildversion=2821\n" + extra;
}

struct SListEntry {
    QString path;
    qint64 size;
    bool remove;
    bool checksize;
};

// Writes an installation list as the import does.
inline void WriteList(const QString& listPath, const std::vector<SListEntry>& entries)
{
    QFile::remove(listPath);
    QSettings list(listPath, QSettings::IniFormat);
    list.setValue("Amount", int(entries.size()));
    for (size_t k = 0; k < entries.size(); ++k) {
        list.setValue(QString("name%1").arg(k), entries[k].path);
        list.setValue(QString("size%1").arg(k), entries[k].size);
        list.setValue(QString("remove%1").arg(k), entries[k].remove);
        list.setValue(QString("checksize%1").arg(k), entries[k].checksize);
    }
}

// Every file below a folder with its content, for "nothing else changed" checks.
inline QStringList Snapshot(const QString& folder)
{
    QStringList result;
    QDir dir(folder);
    const QFileInfoList entries = dir.entryInfoList(QDir::AllEntries | QDir::NoDotAndDotDot | QDir::Hidden | QDir::System, QDir::Name);
    for (const QFileInfo& info : entries) {
        if (info.isSymLink()) {
            result << info.filePath() + " -> " + info.symLinkTarget();
        } else if (info.isDir()) {
            result << info.filePath() + "/";
            result << Snapshot(info.filePath());
        } else {
            QFile file(info.filePath());
            file.open(QIODevice::ReadOnly);
            result << info.filePath() + " " + QString::fromLatin1(file.readAll().toHex().left(64)) + " " + QString::number(info.size());
        }
    }
    return result;
}

}  // namespace addontest
