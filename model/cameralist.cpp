/*
 * Builds the shown camera list from the compiled-in literals. A maker is the text before the first
 * blank, and a model is shown under its maker with that prefix removed.
 */
#include "model/cameralist.h"

QStringList SupportedCameraModels()
{
    QStringList models;
    models.reserve(CameraModelCount());
    for (int i = 0; i < CameraModelCount(); ++i)
        models << QString::fromLatin1(CameraModelLiteral(i));
    return models;
}

QString CameraProducerOf(const QString& model)
{
    const int blank = model.indexOf(QLatin1Char(' '));
    return blank < 0 ? model : model.left(blank);
}

QStringList CameraProducers(const QStringList& models)
{
    QStringList producers;
    for (const QString& model : models) {
        const QString producer = CameraProducerOf(model);
        if (!producers.contains(producer, Qt::CaseInsensitive))
            producers << producer;
    }
    return producers;
}

QString CameraModelShownName(const QString& model)
{
    const int blank = model.indexOf(QLatin1Char(' '));
    if (blank < 0)
        return model;
    QString shown = model;
    // Every case-insensitive match of the prefix is removed, including one that appears later in
    // the entry.
    shown.remove(model.left(blank + 1), Qt::CaseInsensitive);
    return shown;
}
