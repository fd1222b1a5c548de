// Output side of the batch window: the entries of its format list, the output file of a
// series (never over an earlier result), a series' output title and the progress line of
// the batch run.
//
// Plain functions over values and the file system: any thread (the batch run calls
// BatchOutputPath on its own thread).
#pragma once

#include <QString>
#include <QVector>

// One entry of the format list: its label (German source text, translated in the context
// "HDRBatchWindow") and its extension with the dot (item data, never translated).
struct SBatchFormatEntry
{
    const char* label;
    const char* extension;
};

// The entries for a batch of finished results (hdrMode 0: nine entries, 8-bit TIFF first)
// or of 32-bit results (any other hdrMode: four entries, Radiance first), in list order.
QVector<SBatchFormatEntry> BatchFormatEntries(int hdrMode);

// The path to hand to the image writer for a result titled title in folder (no trailing
// "/") with extension (".tif32" stays as it is, the writer stores it as ".tif"). The first
// candidate is folder/title+extension; while the file the writer would write for a
// candidate exists, the next candidate is "%1_%2%3" (title, a counter from 0 without
// leading zeros, extension). So no earlier result is ever written over, 32-bit included.
QString BatchOutputPath(const QString& folder, const QString& title, const QString& extension);

// A series' output title: mergedName (the series' merged file name) followed, in automatic
// grouping (numPerSeries 0) with autoAddExtension, by "_" and the extension of
// firstFileName (the text after its last ".", case kept; empty without a ".").
QString BatchSeriesTitle(const QString& mergedName, const QString& firstFileName,
                         unsigned numPerSeries, bool autoAddExtension);

// The line after each handled series of a run: "h/a abgeschlossen", then, while time is
// left, " - geschätze Restzeit: " with the minutes and seconds parts. handled h > 0 of
// active a; summedMs the handling time of the h series. Remaining r = (a - h) x summedMs
// / h; minutes trunc(r / 60000), seconds trunc(r / 1000) mod 60; "1 Minute " and
// "1 Sekunde" in the singular, a zero part left out. Texts translated in the context
// "HDRBatchWindow".
QString BatchProgressLine(int handled, int active, double summedMs);
