// The supported RAW camera models and their makers, for the camera list window. The list
// only informs the user: nothing in loading consults it. Plain data, any thread.
#pragma once

#include <QString>
#include <QStringList>

// Number of compiled-in model literals (1020).
int CameraModelCount();
// The model literal at index (0 .. CameraModelCount() - 1), "Maker Model"; null outside.
const char* CameraModelLiteral(int index);

// Every model literal, in table order (grouped by maker, not sorted).
QStringList SupportedCameraModels();

// The maker of a model entry: its text before the first blank (the whole entry without one).
QString CameraProducerOf(const QString& model);

// The distinct makers of the models in the order each first appears; names that differ
// only in letter case count as one, written as first met.
QStringList CameraProducers(const QStringList& models);

// How a model is listed under its maker: every occurrence of the entry's text up to and
// including its first blank removed, letter case ignored ("Canon EOS 5D" gives "EOS 5D");
// an entry without a blank stays as it is.
QString CameraModelShownName(const QString& model);
