#include "gui/inikeyorder.h"
#include "platform/checkedsave.h"

#include <QByteArray>
#include <QFile>
#include <QHash>
#include <QList>

namespace {

const QByteArray kGeneral("General");

// One section of the file: its key lines by key, and its lines in file order.
struct SSection
{
    QHash<QByteArray, QByteArray> lineOfKey;
    QList<QByteArray> keyOrder;  // keys in file order
    QList<QByteArray> others;    // non-empty lines that hold no key
};

}  // namespace

void PutIniInKeyOrder(const QString& path, const QStringList& keyOrder)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        return;
    const QList<QByteArray> lines = file.readAll().split('\n');
    file.close();

    // Lines before any section header belong to the general section.
    QHash<QByteArray, SSection> sections;
    QList<QByteArray> sectionOrder;
    QByteArray group = kGeneral;
    for (QByteArray line : lines) {
        if (line.endsWith('\r'))
            line.chop(1);
        const QByteArray trimmed = line.trimmed();
        if (trimmed.isEmpty())
            continue;
        if (trimmed.startsWith('[') && trimmed.endsWith(']')) {
            group = trimmed.mid(1, trimmed.size() - 2);
            continue;
        }
        if (!sections.contains(group))
            sectionOrder.append(group);
        SSection& section = sections[group];
        const int eq = line.indexOf('=');
        const QByteArray key = eq > 0 ? line.left(eq).trimmed() : QByteArray();
        if (!key.isEmpty() && !section.lineOfKey.contains(key)) {
            section.lineOfKey.insert(key, line);
            section.keyOrder.append(key);
        } else {
            section.others.append(line);
        }
    }

    // The listed keys grouped by section, sections in the order of their first key.
    QList<QByteArray> groupOrder;
    QHash<QByteArray, QList<QByteArray>> listed;
    for (const QString& key : keyOrder) {
        const int slash = key.indexOf(QLatin1Char('/'));
        const QByteArray keyGroup = slash > 0 ? key.left(slash).toUtf8() : kGeneral;
        const QByteArray name = key.mid(slash + 1).toUtf8();
        if (!sections.value(keyGroup).lineOfKey.contains(name))
            return;
        if (!listed.contains(keyGroup))
            groupOrder.append(keyGroup);
        listed[keyGroup].append(name);
    }
    for (const QByteArray& name : sectionOrder) {
        if (!listed.contains(name))
            groupOrder.append(name);
    }

    QByteArray text;
    for (const QByteArray& name : groupOrder) {
        SSection section = sections.value(name);
        if (!text.isEmpty())
            text += '\n';
        text += '[' + name + "]\n";
        for (const QByteArray& key : listed.value(name))
            text += section.lineOfKey.take(key) + '\n';
        for (const QByteArray& line : section.others)
            text += line + '\n';
        for (const QByteArray& key : section.keyOrder) {
            if (section.lineOfKey.contains(key))
                text += section.lineOfKey.value(key) + '\n';
        }
    }
    // Only a complete file replaces the one QSettings wrote; a failure keeps that one.
    nevko::platform::SaveFileChecked(path, text);
}
