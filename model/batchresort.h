// Resort-only pass of the batch window: the name mask, the copy names built from it, and
// the copy that may delete its source. The numbers are written by the code here, never
// through a printf format, so any mask prints defined text.
//
// Plain functions over values and files: any thread (the window runs the pass on the GUI
// thread).
#pragma once

#include <QString>
#include <QStringList>
#include <QVector>

#include <functional>

// The mask the defaults button restores.
inline const char kBatchResortDefaultMask[] = "Name_###_##";

// text with every character outside A-Z, a-z, 0-9 and "-+()_ #&$" replaced by "_".
QString BatchFilterResortMask(const QString& text);

// A mask turned into its name pattern: literal text and number fields. A run of n "#" is a
// field of n digits (leading zeros, a wider number printed in full). Without any run the
// fields "_" 3 digits and "_" 2 digits are appended, with exactly one run "_" 2 digits.
// The first field prints the series number, the second the image number, every further
// one 0.
struct SBatchResortPattern
{
    struct SPart
    {
        QString text;    // literal text before the field
        int digits = 0;  // field width; 0 for a trailing literal without field
    };
    QVector<SPart> parts;
};
SBatchResortPattern BatchResortPattern(const QString& mask);

// The pattern printed for series number series and image number image.
QString BatchResortName(const SBatchResortPattern& pattern, int series, int image);

// Result of one resort copy.
enum EBatchResortCopy {
    eBatchResortCopied,          // copied, the source kept
    eBatchResortCopiedAndMoved,  // copied and the source deleted
    eBatchResortSkipped          // no copy (target exists, folder missing, write failed)
};

// Copies source to target without writing over an existing target. With deleteSource the
// source is deleted only when target is another file and the copy exists with the
// source's size. A failed copy leaves the source untouched.
EBatchResortCopy BatchResortCopy(const QString& source, const QString& target, bool deleteSource);

// One series of the window for the pass: its title (the subfolder name), whether it is
// active, and its files in the order they are numbered (the window sorts them).
struct SBatchResortSeries
{
    QString title;
    bool active = true;
    QStringList files;
};

// What the pass does besides the series: the target folder, the mask as typed (filtered
// or not: the pattern prints no format directive either way) and the two options.
struct SBatchResortOptions
{
    QString targetFolder;
    QString mask;
    bool subfolderPerSeries = true;
    bool deleteOriginals = false;
};

// Counts of one pass.
struct SBatchResortResult
{
    int copied = 0;   // copies made, the source kept
    int moved = 0;    // copies made and the source deleted
    int skipped = 0;  // copies not made (target exists, folder missing, write failed)
};

// The pass over the window's series from the last to the first: series i of n gets number
// n - i (an inactive series uses up its number and copies nothing); each file of an
// active series is copied to the target folder (plus "title/" with one subfolder per
// series, created one level deep) under the pattern's name for (series number, image
// number from 1) and its own extension (from the last "." of its name, dot included).
// seriesDone(i), when given, is called for every series, active or not, after its copies.
SBatchResortResult BatchResortPass(const QVector<SBatchResortSeries>& series,
                                   const SBatchResortOptions& options,
                                   const std::function<void(int)>& seriesDone = {});

// The closing line of a pass: how many copies were made and how many skipped (translated
// in the context "HDRBatchWindow").
QString BatchResortClosingLine(const SBatchResortResult& result);
