// Resort-only pass of the batch window: the name mask, the copy names built from it, and
// the copy that may delete its source. The numbers are written by the code here, never
// through a printf format, so any mask prints defined text.
//
// Plain functions over values and files: any thread (the window runs the pass on the GUI
// thread).
#pragma once

#include <QString>
#include <QVector>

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
