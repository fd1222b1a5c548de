// Presets dock: the names of new user preset files, copying a tile's preset, exporting the
// selected preset and importing preset files with their checks and report.
//
// New files never overwrite: a new user preset takes the number after the largest numeric
// one in the user folder and is created exclusively before it is written. Every new user
// preset gets a time stamp that no listed preset carries, so that a project finds its copy
// again. Copies and exports are written atomically: a failed write shows a message and
// leaves no partial file.
#include "gui/docks/hdrpresetsdockwidget.h"

#include <QDateTime>
#include <QDir>

#include <algorithm>
#include <QFile>
#include <QRegularExpression>
#include <QSet>
#include <QSettings>

#include "gui/docks/hdrpresetgroupbox.h"
#include "gui/docks/presetsdockhost.h"
#include "model/hdrstatistic.h"
#include "model/postprocessing.h"
#include "platform/checkedsave.h"

namespace {

// Every user preset file name starts with this prefix; LargestUserNumber, UserPresetPath and the
// import check's listing of the user folder all build on it.
const QString kUserPrefix = QStringLiteral("nevkopp_vu_");

// A program version as one comparable number.
qint64 VersionNumber(qint64 major, qint64 minor, qint64 build)
{
    // Weights the parts so that major outranks minor and minor outranks build; for example major
    // 3, minor 2, build 15 gives 30000000 + 200000 + 15 = 30200015.
    return minor * 100000 + major * 10000000 + build;
}

// The largest number among the user folder's "nevkopp_vu_<number>.ini"; -1 when none.
qint64 LargestUserNumber(const QString& folder)
{
    qint64 largest = -1;
    const QStringList names = QDir(folder).entryList({kUserPrefix + QStringLiteral("*.ini")}, QDir::Files);
    for (const QString& name : names) {
        // Takes the text between the prefix and the four characters of ".ini"; for example
        // "nevkopp_vu_000042.ini" yields "000042", which is 42.
        const QString digits = name.mid(kUserPrefix.size(), name.size() - kUserPrefix.size() - 4);
        bool ok = false;
        const qint64 number = digits.toLongLong(&ok);
        // Names whose middle is not a number are skipped. A leading '+' is rejected because
        // toLongLong would accept it, so "nevkopp_vu_+5.ini" never counts as 5.
        if (ok && number >= 0 && !digits.startsWith(QLatin1Char('+')))
            largest = std::max(largest, number);
    }
    return largest;
}

QString UserPresetPath(const QString& folder, qint64 number)
{
    // Pads to at least six digits without cutting longer numbers; for example 43 becomes
    // "nevkopp_vu_000043.ini". The folder is joined without a separator, so it must end with "/".
    return folder + kUserPrefix + QString::number(number).rightJustified(6, QLatin1Char('0')) + QStringLiteral(".ini");
}

}  // namespace

QString HDRPresetsDockWidget::createNewPresetFilePath()
{
    // Only predicts the name: with no numeric user file the largest is -1, so the result ends in
    // "000000.ini". Another file may take that name before it is used, which CreateNewPresetFile
    // guards against.
    return UserPresetPath(m_sUserFolder, LargestUserNumber(m_sUserFolder) + 1);
}

QString HDRPresetsDockWidget::CreateNewPresetFile()
{
    qint64 number = LargestUserNumber(m_sUserFolder) + 1;
    // Starts past the largest existing number and moves up one number per try, giving up after
    // 1000 names that were all taken.
    for (int attempt = 0; attempt < 1000; ++attempt, ++number) {
        const QString path = UserPresetPath(m_sUserFolder, number);
        QFile file(path);
        // NewOnly makes the open fail when the file already exists, so an existing preset is never
        // overwritten. On success the empty file is left behind as a reservation and is closed
        // when the QFile goes out of scope.
        if (file.open(QIODevice::WriteOnly | QIODevice::NewOnly))
            return path;
        // The open failed although nothing exists at that path, so a higher number cannot help and
        // the loop stops.
        if (!file.exists())
            return QString();  // the folder refuses new files
    }
    return QString();
}

uint32_t HDRPresetsDockWidget::FreeTimeStamp(uint32_t from) const
{
    QSet<uint32_t> used;
    // Every tile must have a chain. Stamps are gathered from the tiles only, not from preset files
    // that have no tile.
    for (const HDRPresetGroupBox* tile : m_vTiles)
        used.insert(tile->PostProcessing()->GetTimeStamp());
    uint32_t stamp = from;
    // Counts up from the wanted stamp; for example from 100 with tiles stamped 100 and 101 the
    // result is 102.
    while (used.contains(stamp))
        ++stamp;
    return stamp;
}

// ---- Copy and export ------------------------------------------------------------------

void HDRPresetsDockWidget::copyPresetClicked(HDRPresetGroupBox* pPresetGroupBox, QString DisplayName)
{
    // The copy is written from a clone: the source keeps its stamp, its file and its
    // unsaved changes, which the copy takes along.
    CPostProcessing copy(*pPresetGroupBox->PostProcessing());
    // The current time in seconds is the wanted stamp, moved up until it is one that no tile
    // carries.
    copy.SetTimeStamp(FreeTimeStamp(uint32_t(QDateTime::currentSecsSinceEpoch())));
    copy.SetDisplayName(DisplayName);
    copy.SetCategory(QStringLiteral("user"));
    const QString path = CreateNewPresetFile();
    // The empty file reserved by CreateNewPresetFile is removed when writing the copy fails, so no
    // unreadable preset stays in the user folder.
    if (path.isEmpty() || !copy.ToSettings(path, false)) {
        if (!path.isEmpty())
            QFile::remove(path);
        Host().ShowMessage(this, tr("Voreinstellung kopieren"),
                           tr("Die Kopie der Voreinstellung konnte nicht geschrieben werden."), true);
        return;
    }
    // The new file gets its tile through the same path the import uses.
    createNewPresetFromFilePath(path);
}

void HDRPresetsDockWidget::exportButtonClicked()
{
    HDRPresetGroupBox* selected = nullptr;
    // When more than one tile is highlighted, the last one in dock order is exported.
    for (HDRPresetGroupBox* tile : m_vTiles) {
        if (tile->IsHighlighted())
            selected = tile;
    }
    if (!selected)
        return;
    QString folder = Host().PathFromFolderSettings(QStringLiteral("lastDialogPath"));
    // A configured presets folder replaces the last dialog folder as the dialog's starting point.
    const QString presets = Host().OptionsPath(4);
    if (!presets.isEmpty())
        folder = presets;
    QString name = selected->PostProcessing()->GetDisplayNameWithCategory();
    if (name.isEmpty())
        name = tr("MyPreset");
    const QString path = Host().AskSaveFile(this, tr("Preset exportieren"), folder + QLatin1Char('/') + name,
                                            QStringLiteral("ini (*.ini)"));
    if (path.isEmpty())
        return;
    // The counters rise as soon as a target path is chosen, before the file is written.
    CountStatistic(QStringLiteral("m_iPresetsExported"), 1);
    Host().OnlineStatisticCallCounter(QStringLiteral("0604_PresetExport"));
    // A preset that is not the user's own leaves as a user preset with a stamp of its own.
    CPostProcessing exported(*selected->PostProcessing());
    if (exported.GetCategory() != QStringLiteral("user")) {
        exported.SetCategory(QStringLiteral("user"));
        exported.SetTimeStamp(FreeTimeStamp(uint32_t(QDateTime::currentSecsSinceEpoch())));
    }
    if (!exported.ToSettings(path, false))
        Host().ShowMessage(this, tr("Preset exportieren"),
                           tr("Die Voreinstellung konnte nicht exportiert werden:") + QStringLiteral("<br/>") +
                               path.toHtmlEscaped(),
                           true);
}

// ---- Import ---------------------------------------------------------------------------

int HDRPresetsDockWidget::CheckSettingsImportable(const QString& path) const
{
    const QSettings file(path, QSettings::IniFormat);
    int code = 0;
    // The checks run in order and each missing key overwrites the code, so a file lacking all
    // three header keys reports 3.
    if (!file.contains(QStringLiteral("TimeStamp")))
        code = 1;
    if (!file.contains(QStringLiteral("DisplayName")))
        code = 2;
    if (!file.contains(QStringLiteral("Category")))
        code = 3;
    const QStringList versionKeys{QStringLiteral("VersionFamily"), QStringLiteral("VersionMajor"),
                                  QStringLiteral("VersionMinor"), QStringLiteral("VersionBuild")};
    // A file lacking any of the four version keys skips the version check entirely.
    bool versioned = true;
    for (const QString& key : versionKeys)
        versioned = versioned && file.contains(key);
    if (versioned) {
        // A different family only records 4, and that code is returned at the code check below.
        if (file.value(versionKeys[0]).toInt() != CPostProcessing::VERSION_FAMILY)
            code = 4;
        const qint64 version = VersionNumber(file.value(versionKeys[1]).toInt(), file.value(versionKeys[2]).toInt(),
                                             file.value(versionKeys[3]).toInt());
        // A file from a newer program returns 4 at once, even when a header key is missing.
        if (version > VersionNumber(CPostProcessing::VERSION_MAJOR, CPostProcessing::VERSION_MINOR,
                                    CPostProcessing::VERSION_BUILD))
            return 4;
    }
    if (code != 0)
        return code;
    // The add-on test looks at the path, not the content, and only files whose header keys passed
    // reach it.
    if (path.contains(QStringLiteral("pp_va_")))
        return 6;
    const QString stamp = file.value(QStringLiteral("TimeStamp")).toString();
    const QString name = file.value(QStringLiteral("DisplayName")).toString();
    const QString category = file.value(QStringLiteral("Category")).toString();
    const QDir system(SystemPresetsFolder());
    const QDir user(m_sUserFolder);
    QStringList listed;
    for (const QString& entry : system.entryList({QStringLiteral("nevkopp_v3_*.ini")}, QDir::Files, QDir::Name))
        listed << system.filePath(entry);
    for (const QString& entry : user.entryList({kUserPrefix + QStringLiteral("*.ini")}, QDir::Files, QDir::Name))
        listed << user.filePath(entry);
    // Compares the file with every system and user preset file on disk, not with the tiles. Only a
    // match of stamp, name and category, all as text, counts as already present.
    for (const QString& other : listed) {
        const QSettings preset(other, QSettings::IniFormat);
        if (preset.value(QStringLiteral("TimeStamp")).toString() == stamp &&
            preset.value(QStringLiteral("DisplayName")).toString() == name &&
            preset.value(QStringLiteral("Category")).toString() == category)
            code = 5;
    }
    return code;
}

void HDRPresetsDockWidget::importButtonClicked()
{
    QString folder = Host().PathFromFolderSettings(QStringLiteral("lastDialogPath"));
    const QString presets = Host().OptionsPath(4);
    if (!presets.isEmpty())
        folder = presets;
    const QStringList paths =
        Host().AskOpenFiles(this, tr("Presets importieren"), folder, QStringLiteral("ini (*.ini)"));
    if (paths.isEmpty())
        return;
    struct SSection {
        QString text;
        QString prefix;
        int count = 0;
    };
    const QString red = QStringLiteral("<font color=\"#bf5f5f\">");
    SSection imported{QStringLiteral("<font color=\"#5fbf5f\">") + tr("Importierte Presets:"),
                      QStringLiteral("<br/> - ")};
    SSection present{red + tr("Bereits vorhandene Presets:"), QStringLiteral("<br/> - ")};
    SSection incompatible{red + tr("Inkompatible Presets:"), QStringLiteral("<br/> -  ")};
    SSection faulty{red + tr("Fehlerhafte Presets:"), QStringLiteral("<br/> - ")};
    SSection addon{red + tr("Zu Addons gehörende Presets:"), QStringLiteral("<br/> - ")};
    auto add = [](SSection& section, const QString& name) {
        section.text += section.prefix + name.toHtmlEscaped();
        ++section.count;
    };
    for (QString path : paths) {
        // Backslashes become slashes so that the file name after the last '/' is found for Windows
        // paths as well.
        path.replace(QLatin1Char('\\'), QLatin1Char('/'));
        const QString name = path.mid(path.lastIndexOf(QLatin1Char('/')) + 1);
        const int code = CheckSettingsImportable(path);
        switch (code) {
        case 0: {
            QFile source(path);
            QByteArray bytes;
            // A file that cannot be opened leaves bytes empty, and the check below then lists it
            // as faulty.
            if (source.open(QIODevice::ReadOnly))
                bytes = source.readAll();
            // A stamp that a listed preset already carries is replaced by a free one.
            const uint32_t stamp = QSettings(path, QSettings::IniFormat).value(QStringLiteral("TimeStamp")).toUInt();
            const uint32_t free = FreeTimeStamp(stamp);
            // Only a stamp that a tile already carries is rewritten. Every occurrence of the first
            // "TimeStamp=" line's text in the bytes is replaced by the free value.
            if (free != stamp) {
                static const QRegularExpression line(QStringLiteral("^TimeStamp=.*$"),
                                                     QRegularExpression::MultilineOption);
                const QRegularExpressionMatch match = line.match(QString::fromUtf8(bytes));
                if (match.hasMatch())
                    bytes.replace(match.captured(0).toUtf8(), "TimeStamp=" + QByteArray::number(free));
            }
            const QString target = CreateNewPresetFile();
            // A failure after the name was reserved deletes the reserved file, so the user folder
            // keeps no empty preset.
            if (bytes.isEmpty() || target.isEmpty() || !nevko::platform::SaveFileChecked(target, bytes)) {
                if (!target.isEmpty())
                    QFile::remove(target);
                add(faulty, name);
                break;
            }
            CountStatistic(QStringLiteral("m_iPresetsImported"), 1);
            Host().OnlineStatisticCallCounter(QStringLiteral("0603_PresetImport"));
            // The tile is created from the copy in the user folder; the picked source file stays
            // untouched.
            createNewPresetFromFilePath(target);
            add(imported, name);
            break;
        }
        case 4: add(incompatible, name); break;
        case 5: add(present, name); break;
        case 6: add(addon, name); break;
        default: add(faulty, name); break;
        }
    }
    QStringList parts;
    // The sections appear in this fixed order, and those with no entries are left out of the
    // report.
    for (const SSection* section : {&imported, &present, &incompatible, &faulty, &addon}) {
        if (section->count > 0)
            parts << section->text + QStringLiteral("</font>");
    }
    // The tag choice is rebuilt so that the search tags of the imported presets are offered.
    FillFilterTagComboBoxFromPresets();
    Host().ShowMessage(this, tr("Preset Import Messagetitle"), parts.join(QStringLiteral("<br/><br/>")), false);
}
