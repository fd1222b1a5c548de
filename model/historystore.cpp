/*
 * Keeps the history folder as plain INI files: an index file with the newest entry number, plus
 * one numbered entry file and PNG thumbnail per result. CreateEntry raises the index and writes
 * the entry. The static readers open an entry by path and read one key with a fallback, and
 * IsEntryValid decides which entries count. CreateLists walks numbers 1 to the index, filters by
 * validity and splits by kind; Cleanup trims those lists from the oldest end. Every call opens its
 * own QSettings, so nothing is cached between calls.
 */
#include "model/historystore.h"
#include "platform/checkedsave.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QLocale>
#include <QSettings>

#include <cmath>
#include <iostream>

namespace {

const QString kIndexFile = QStringLiteral("index.ini");
const QString kIndexKey = QStringLiteral("Index");
const QString kIsProject = QStringLiteral("IsProject");
const QString kProjectPath = QStringLiteral("ProjectPath");
const QString kImages = QStringLiteral("Images");
const QString kProductFamilyKey = QStringLiteral("ProductFamily");

// The index is zero-padded to five digits: 3 gives "ImagePath_00003".
QString ImageKey(int i)
{
    return QStringLiteral("ImagePath_%1").arg(i, 5, 10, QLatin1Char('0'));
}

// Syncs and checks a settings file; a failure is one log line.
bool Written(QSettings& settings)
{
    // Returns true only when SyncSettingsChecked reports success. Otherwise it logs the file name
    // to stdout and returns false; CreateEntry carries on either way.
    if (nevko::platform::SyncSettingsChecked(settings))
        return true;
    std::cout << "History not written: " << settings.fileName().toStdString() << std::endl;
    return false;
}

// The keys two entries are compared by (doubles).
struct SEntryKey
{
    bool bProject = false;
    int iImages = 0;
    QString strProjectPath;
    QStringList images;

    // Date, time, size and camera data are not compared. The same series opened twice at different
    // times therefore counts as a double.
    bool operator==(const SEntryKey& other) const
    {
        return bProject == other.bProject && iImages == other.iImages &&
               strProjectPath == other.strProjectPath && images == other.images;
    }
};

// A missing file or key gives the defaults: not a project, 0 images, an empty path and an empty
// list. Only ImagePath keys below the Images count are read.
SEntryKey ReadKey(const QString& entryFile)
{
    QSettings settings(entryFile, QSettings::IniFormat);
    SEntryKey key;
    key.bProject = settings.value(kIsProject, false).toBool();
    key.iImages = settings.value(kImages, 0).toInt();
    key.strProjectPath = settings.value(kProjectPath).toString();
    for (int i = 0; i < key.iImages; ++i)
        key.images << settings.value(ImageKey(i)).toString();
    return key;
}

// Removal results are not checked, so a missing thumbnail simply means nothing to delete.
void RemoveEntryFiles(const QString& entryFile)
{
    QFile::remove(entryFile);
    QFile::remove(CHistoryStore::ThumbnailFile(entryFile));
}

}  // namespace

// The closing "/" lets the index path and EntryFile be built by plain concatenation.
CHistoryStore::CHistoryStore(const QString& folder) : m_strFolder(folder)
{
    if (!m_strFolder.endsWith(QLatin1Char('/')))
        m_strFolder += QLatin1Char('/');
}

QString CHistoryStore::FolderOfUserFolder(const QString& userFolder)
{
    return userFolder + QStringLiteral("History/");
}

int CHistoryStore::Index() const
{
    QSettings settings(m_strFolder + kIndexFile, QSettings::IniFormat);
    // SetIndex stores the value as unsigned, so it is read back through toUInt. A missing key
    // gives 0.
    return static_cast<int>(settings.value(kIndexKey, 0u).toUInt());
}

bool CHistoryStore::SetIndex(int index) const
{
    QSettings settings(m_strFolder + kIndexFile, QSettings::IniFormat);
    settings.setValue(kIndexKey, static_cast<unsigned>(index));
    return Written(settings);
}

QString CHistoryStore::EntryFile(int number) const
{
    // The number is padded to nine digits: 12 gives "hist_000000012.ini".
    return m_strFolder + QStringLiteral("hist_%1.ini").arg(number, 9, 10, QLatin1Char('0'));
}

QString CHistoryStore::ThumbnailFile(const QString& entryFile)
{
    // Only the file name changes: a folder whose name holds "hist_" or ".ini" stays as it is.
    const int slash = entryFile.lastIndexOf(QLatin1Char('/')) + 1;
    // Example: "/u/History/hist_000000012.ini" becomes "/u/History/image_000000012.png". With no
    // "/" at all, slash is 0 and the whole path is treated as the name.
    QString name = entryFile.mid(slash);
    name.replace(QStringLiteral(".ini"), QStringLiteral(".png"), Qt::CaseInsensitive);
    name.replace(QStringLiteral("hist_"), QStringLiteral("image_"), Qt::CaseInsensitive);
    return entryFile.left(slash) + name;
}

void CHistoryStore::ThumbnailSize(int width, int height, int* thumbWidth, int* thumbHeight)
{
    *thumbWidth = *thumbHeight = 0;
    // This also keeps a zero area out of the division below, where it would make scale 0.
    if (width <= 0 || height <= 0)
        return;
    // The scale is the square root of area over 50,000, so both sides shrink by the same factor.
    // Example: 6000 x 4000 gives scale about 21.91 and 273 x 182 (49,686 pixels, truncated). 100 x
    // 100 gives scale about 0.447 and 223 x 223.
    const float scale = std::sqrt(static_cast<float>(width) * static_cast<float>(height) /
                                  static_cast<float>(kThumbnailPixels));
    *thumbWidth = static_cast<int>(static_cast<float>(width) / scale);
    *thumbHeight = static_cast<int>(static_cast<float>(height) / scale);
}

int CHistoryStore::CreateEntry(const SHistoryEntryData& data, const QDateTime& now) const
{
    QDir().mkpath(m_strFolder);
    // The index is written before the entry, so a later failure still uses up the number.
    // SetIndex's result is ignored.
    const int number = Index() + 1;
    SetIndex(number);

    QSettings settings(EntryFile(number), QSettings::IniFormat);
    settings.setValue(kIsProject, data.bProject);
    if (data.bProject)
        settings.setValue(kProjectPath, data.strProjectPath);
    const QLocale locale = QLocale::system();
    settings.setValue(QStringLiteral("Date"), locale.toString(now.date(), QLocale::LongFormat));
    settings.setValue(QStringLiteral("Time"), locale.toString(now.time(), QLocale::LongFormat));
    // The Julian day is stored as an integer for EntryJulianDay. The Date and Time strings above
    // depend on the system locale at writing time.
    settings.setValue(QStringLiteral("NumberOfDay"), static_cast<int>(now.date().toJulianDay()));
    settings.setValue(kProductFamilyKey, kProductFamily);
    // Without an open series no Images key is written, which makes a non-project entry invalid
    // under IsEntryValid.
    if (data.bSeriesOpen) {
        for (int i = 0; i < data.imagePaths.size(); ++i)
            settings.setValue(ImageKey(i), data.imagePaths.at(i));
        // The Images count comes after the paths. An empty series writes only Images=0.
        settings.setValue(kImages, static_cast<int>(data.imagePaths.size()));
        if (data.bHasMaster) {
            settings.setValue(QStringLiteral("CameraData"), data.strCameraData);
            settings.setValue(QStringLiteral("Width"), data.uiWidth);
            settings.setValue(QStringLiteral("Height"), data.uiHeight);
        }
    }
    // The result is ignored, so the number is returned even when the entry could not be written.
    Written(settings);
    return number;
}

bool CHistoryStore::IsEntryValid(const QString& entryFile)
{
    if (!QFileInfo::exists(entryFile))
        return false;
    QSettings settings(entryFile, QSettings::IniFormat);
    if (!settings.contains(kIsProject) || !settings.contains(kProductFamilyKey))
        return false;
    // An entry from another product family is invalid, as is a family value that is not an integer
    // (toInt gives 0).
    if (settings.value(kProductFamilyKey).toInt() != kProductFamily)
        return false;
    if (settings.value(kIsProject).toBool()) {
        // A project entry needs only its project file to exist as a regular file; no image keys
        // are checked.
        return settings.contains(kProjectPath) &&
               QFileInfo(settings.value(kProjectPath).toString()).isFile();
    }
    if (!settings.contains(kImages))
        return false;
    const int images = settings.value(kImages).toInt();
    // One missing image invalidates the whole entry. An Images value of 0 or less skips the loop.
    for (int i = 0; i < images; ++i) {
        const QString key = ImageKey(i);
        if (!settings.contains(key) || !QFileInfo(settings.value(key).toString()).isFile())
            return false;
    }
    return true;
}

namespace {

// Each reader reopens the file, and a missing file or key yields the fallback.
QVariant ReadValue(const QString& entryFile, const QString& key, const QVariant& fallback)
{
    return QSettings(entryFile, QSettings::IniFormat).value(key, fallback);
}

}  // namespace

bool CHistoryStore::IsEntryProject(const QString& entryFile)
{
    return ReadValue(entryFile, kIsProject, false).toBool();
}

QString CHistoryStore::EntryProjectPath(const QString& entryFile)
{
    return ReadValue(entryFile, kProjectPath, QString()).toString();
}

int CHistoryStore::EntryImages(const QString& entryFile)
{
    return ReadValue(entryFile, kImages, 1).toInt();
}

int CHistoryStore::EntryWidth(const QString& entryFile)
{
    return ReadValue(entryFile, QStringLiteral("Width"), -1).toInt();
}

int CHistoryStore::EntryHeight(const QString& entryFile)
{
    return ReadValue(entryFile, QStringLiteral("Height"), -1).toInt();
}

int CHistoryStore::EntryJulianDay(const QString& entryFile)
{
    // The fallback is 134,217,727.
    return ReadValue(entryFile, QStringLiteral("NumberOfDay"), (1 << 27) - 1).toInt();
}

int CHistoryStore::EntryProductFamily(const QString& entryFile)
{
    return ReadValue(entryFile, kProductFamilyKey, -1).toInt();
}

QString CHistoryStore::EntryCameraData(const QString& entryFile)
{
    return ReadValue(entryFile, QStringLiteral("CameraData"), QString()).toString();
}

QStringList CHistoryStore::EntryFilePaths(const QString& entryFile)
{
    // ReadKey reads only the Images count and the ImagePath keys.
    return ReadKey(entryFile).images;
}

QString CHistoryStore::EntryTimeDate(const QString& entryFile)
{
    QSettings settings(entryFile, QSettings::IniFormat);
    return settings.value(QStringLiteral("Date")).toString() + QStringLiteral(", ") +
           settings.value(QStringLiteral("Time")).toString();
}

void CHistoryStore::CreateLists(QStringList* projectEntries, QStringList* imageEntries,
                                bool withProjectEntries, bool withImageEntries,
                                const std::function<void(float)>& progress) const
{
    // Numbering starts at 1, so entry 0 is never listed. An index of 0 runs no iteration and never
    // divides by zero.
    const int index = Index();
    for (int number = 1; number <= index; ++number) {
        // Example: index 100 reports 0.64 at 64 and 1.0 at 100. Progress comes before the validity
        // check, so skipped numbers count too.
        if (progress && (number % 64 == 0 || number == index))
            progress(static_cast<float>(number) / static_cast<float>(index));
        const QString file = EntryFile(number);
        if (!IsEntryValid(file))
            continue;
        if (IsEntryProject(file)) {
            if (withProjectEntries && projectEntries)
                projectEntries->append(file);
        } else if (withImageEntries && imageEntries) {
            imageEntries->append(file);
        }
    }
}

void CHistoryStore::Cleanup(bool log) const
{
    const std::string dashes(63, '-');
    if (log)
        std::cout << dashes << "\nCleanupHistoryEntries" << std::endl;
    QStringList projects;
    QStringList images;
    CreateLists(&projects, &images, true, true);
    // The counts are printed whether or not log is set.
    std::cout << "Project entries found: " << projects.size() << " - " << kMaxProjectEntries
              << " allowed\nImage entries found: " << images.size() << " - " << kMaxImageEntries
              << " allowed" << std::endl;
    // The lists are oldest first, so the first size minus limit entries are the oldest. Example:
    // 103 project entries against a limit of 100 removes positions 0, 1 and 2. For 90 entries the
    // bound is negative and nothing is removed.
    const auto trim = [](const QStringList& entries, int limit) {
        for (qsizetype i = 0; i < entries.size() - limit; ++i) {
            const QString thumbnail = ThumbnailFile(entries.at(i));
            std::cout << "Remove: " << entries.at(i).toStdString() << "\nRemove: "
                      << thumbnail.toStdString() << std::endl;
            RemoveEntryFiles(entries.at(i));
        }
    };
    trim(projects, kMaxProjectEntries);
    trim(images, kMaxImageEntries);
    if (log)
        std::cout << dashes << std::endl;
}

void CHistoryStore::RemoveDoubles(int number) const
{
    const QString reference = EntryFile(number);
    // When the reference entry is missing, nothing is removed.
    if (!QFileInfo::exists(reference))
        return;
    const SEntryKey key = ReadKey(reference);
    const int index = Index();
    // Unlike CreateLists, this starts at 0 and compares every existing file, valid or not.
    for (int other = 0; other <= index; ++other) {
        if (other == number)
            continue;
        const QString file = EntryFile(other);
        // A missing entry reads as empty and is never a double.
        if (QFileInfo::exists(file) && ReadKey(file) == key)
            RemoveEntryFiles(file);
    }
}

void CHistoryStore::ClearAll() const
{
    QDir folder(m_strFolder);
    // Only files in the folder itself whose names match these patterns are removed. The folder and
    // other files stay, and failed removals are not reported.
    const QStringList files =
        folder.entryList({kIndexFile, QStringLiteral("hist_*.ini"), QStringLiteral("image_*.png")},
                         QDir::Files);
    for (const QString& name : files)
        folder.remove(name);
}
