/*
 * Loads film-type recipes from an XML file into two parallel lists. m_Entries holds every taken
 * element in file order, separators included, for the selection box. m_Rows holds only the value
 * rows, and each non-separator entry stores its index there. Read empties both first, so a failed
 * open or parse leaves the table empty, and Row falls back to NeutralRow for any index that is not
 * a row.
 */
#include "model/filmtypetable.h"

#include "model/operatordefinitions.h"
#include "platform/externalapps.h"

#include <QFile>

#include <cstdio>

namespace {

// Kept in EFilmTypeColumn order, because Read fills column c from the attribute kAttributes[c];
// reordering the array moves values into other columns.
const char* const kAttributes[FILMTYPE_COLUMNS] = {
    "gradation", "brightness", "contrast",   "denoisesharp", "saturation", "temperature",
    "grainstrength", "grainsize", "pal_red", "pal_ora",     "pal_yel",    "pal_grn",
    "pal_cya",   "pal_blu",    "pal_pur",    "pal_mag",      "infrared",   "colorize_i",
    "colorize_r", "colorize_g", "colorize_b", "aura",        "vignette",   "blackpoint",
    "whitepoint"};

const char* const kFileLabel = "filmtypes.xml";

}  // namespace

QString CFilmTypeTable::DefaultPath()
{
    return nevko::platform::programSettingsFolder() + QStringLiteral("filmtypes_nevko.xml");
}

const char* CFilmTypeTable::AttributeName(int column)
{
    // Out-of-range columns give an empty string instead of reading past the array.
    return column >= 0 && column < FILMTYPE_COLUMNS ? kAttributes[column] : "";
}

SFilmTypeRow CFilmTypeTable::NeutralRow()
{
    // Value-initialised, so every column not set below is 0.
    SFilmTypeRow row{};
    row[eFT_BRIGHTNESS] = 0.5f;
    row[eFT_CONTRAST] = 0.5f;
    row[eFT_SATURATION] = 0.5f;
    row[eFT_TEMPERATURE] = 0.36f;
    for (int c = eFT_PAL_RED; c <= eFT_PAL_MAG; ++c)
        row[c] = 0.5f;
    row[eFT_WHITEPOINT] = 1.0f;
    return row;
}

SFilmTypeRow CFilmTypeTable::Row(int r) const
{
    // For example, Row(-1) and Row(RowCount()) both return NeutralRow().
    return r >= 0 && r < m_Rows.size() ? m_Rows[r] : NeutralRow();
}

bool CFilmTypeTable::Read(const QString& path)
{
    m_Entries.clear();
    m_Rows.clear();
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly)) {
        OperatorDefinitions::PrintLine(
            QStringLiteral("WARNING in %1: cannot open %2, no film types")
                .arg(QLatin1String(kFileLabel), path));
        return false;
    }
    const QByteArray xml = file.readAll();
    file.close();
    QDomDocument document;
    // A broken file gives no entry at all, not the part in front of the fault.
    if (!OperatorDefinitions::ParseDocument(xml, QLatin1String(kFileLabel), document))
        return false;

    QString line = QStringLiteral("filmtypes: ");
    for (const QDomElement& e : OperatorDefinitions::OperatorElements(document)) {
        // The row counter is checked before anything of the element is taken.
        if (m_Rows.size() >= kMaxRows || !OperatorDefinitions::IsAccepted(e, kMaxVersion))
            continue;
        SEntry entry;
        entry.name = e.attribute(QStringLiteral("name"));
        entry.separator = entry.name.contains(QLatin1String("Separator"));
        if (!entry.separator) {
            // The row's position in m_Rows, since the row is appended just after; separators keep
            // 0.
            entry.row = m_Rows.size();
            SFilmTypeRow row{};
            for (int c = 0; c < FILMTYPE_COLUMNS; ++c)
                row[c] = OperatorDefinitions::AttributeFloat(e, kAttributes[c]);
            m_Rows.append(row);
        }
        m_Entries.append(entry);
        line += QString::fromLatin1(entry.name.toLatin1()) + QStringLiteral(", ");
    }
    OperatorDefinitions::PrintLine(line);
    // A file holding only separators fills m_Entries but still returns false.
    return !m_Rows.isEmpty();
}
