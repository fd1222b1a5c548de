// The history of results on disk: a folder "History/" in the user folder with the index
// file "index.ini" (key "Index", the newest entry number), one settings file per entry
// ("hist_%09d.ini") and its thumbnail ("image_%09d.png"). An entry records an opened
// image series or a saved project; this class owns the files' names, what makes an entry
// valid, the entry lists, the limits (100 project and 250 image entries), the removal of
// doubles and clearing. It holds no state but the folder path. GUI thread (plain file
// work, no widgets).
#pragma once

#include <QDateTime>
#include <QString>
#include <QStringList>

#include <functional>

// What one new entry records besides its kind and the time.
struct SHistoryEntryData
{
    bool bProject = false;
    QString strProjectPath;       // project entries only
    bool bSeriesOpen = false;     // the image keys are written only with a series
    QStringList imagePaths;       // the real (not synthetic) images, in series order
    bool bHasMaster = false;      // the camera and size keys need a master image
    QString strCameraData;
    unsigned uiWidth = 0;
    unsigned uiHeight = 0;
};

class CHistoryStore
{
public:
    static constexpr int kProductFamily = 3;
    static constexpr int kMaxProjectEntries = 100;
    static constexpr int kMaxImageEntries = 250;
    static constexpr int kThumbnailPixels = 50000;

    // folder: the history folder, with or without a closing "/".
    explicit CHistoryStore(const QString& folder);
    // The history folder of a user folder (which ends in "/"): userFolder + "History/".
    static QString FolderOfUserFolder(const QString& userFolder);

    QString Folder() const { return m_strFolder; }
    // "Index" of the index file, 0 when the file or the key is missing.
    int Index() const;
    // Writes "Index"; false (and one log line) when the file could not be written.
    bool SetIndex(int index) const;
    // The entry file of a number: Folder() + "hist_%09d.ini".
    QString EntryFile(int number) const;
    // The thumbnail beside an entry file: ".ini" -> ".png" and "hist_" -> "image_" in the
    // file name (not its folders), regardless of letter case.
    static QString ThumbnailFile(const QString& entryFile);
    // Width and height of the thumbnail of a w x h result: about 50,000 pixels, aspect
    // kept (a small result is enlarged). Zero for an empty result.
    static void ThumbnailSize(int width, int height, int* thumbWidth, int* thumbHeight);

    // Writes a new entry: the index grows by one and is written first, then the entry file
    // (time from `now`). Returns the new number; a failed entry write is logged and the
    // number is still returned (the index has moved on). Creates the folder when missing.
    int CreateEntry(const SHistoryEntryData& data, const QDateTime& now) const;

    // The validity rule: "IsProject" present and "ProductFamily" 3, and then the project
    // file exists (project entry) or "Images" is present and every image path of it
    // exists ("Images" of 0 or less is valid).
    static bool IsEntryValid(const QString& entryFile);
    bool IsEntryValid(int number) const { return IsEntryValid(EntryFile(number)); }

    // Entry readers, each with the default of a missing key.
    static bool IsEntryProject(const QString& entryFile);                // false
    static QString EntryProjectPath(const QString& entryFile);           // ""
    static int EntryImages(const QString& entryFile);                    // 1
    static int EntryWidth(const QString& entryFile);                     // -1
    static int EntryHeight(const QString& entryFile);                    // -1
    static int EntryJulianDay(const QString& entryFile);                 // 2^27 - 1
    static int EntryProductFamily(const QString& entryFile);             // -1
    static QString EntryCameraData(const QString& entryFile);            // ""
    // "ImagePath_%05d" for 0 .. Images - 1 ("Images" read as 0 when missing, a missing
    // path as empty text).
    static QStringList EntryFilePaths(const QString& entryFile);
    // Date + ", " + Time.
    static QString EntryTimeDate(const QString& entryFile);

    // Appends the entry files of the valid entries, oldest first, to the lists of their
    // kind (each when asked for and not null). The lists are not emptied. progress, when
    // set, gets the fraction number / index at every multiple of 64 and at the last number.
    void CreateLists(QStringList* projectEntries, QStringList* imageEntries,
                     bool withProjectEntries, bool withImageEntries,
                     const std::function<void(float)>& progress = {}) const;
    // Deletes the oldest valid entries (with their thumbnails) beyond the limits. log:
    // the framing dashed lines (diagnostic output); the counts and removals are always
    // logged.
    void Cleanup(bool log) const;
    // Deletes every other entry (0 .. index) that is a double of the numbered one, with
    // its thumbnail.
    void RemoveDoubles(int number) const;
    // Deletes the index, every entry file and every thumbnail; other files stay.
    void ClearAll() const;

private:
    QString m_strFolder;  // ends in "/"
};
