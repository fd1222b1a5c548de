// Usage statistics store and its report.

#include "model/hdrstatistic.h"

#include "model/options.h"

#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>
#include <QSettings>

#include <atomic>

namespace {

// Sum counters add every reported value; Max counters keep only the largest value reported.
// HandleValue applies the rule.
enum class ECounterKind { Sum, Max };

// One row per counter ties its key in statistic.ini to the member that holds it. Loading, saving,
// lookup and event handling all walk this one table instead of naming 80 fields.
struct SCounterRow {
    const char* key;
    // Pointer to a qint32 member. Applied as this->*member, it yields that store's own counter, so
    // one static table serves every instance.
    qint32 HDRStatistic::*member;
    ECounterKind kind;
};

} // namespace

// The one table of counters (key, member, kind), built from the list in the header. It
// names the private members, so it lives in a friend of the class.
#define NEVKO_STATISTIC_ROW(name, kind) {#name, &HDRStatistic::name, ECounterKind::kind},

namespace {
// FilePath appends this straight to the folder path, so the folder must already end with a
// separator.
const QString kFileName = QStringLiteral("statistic.ini");
// These two texts are written as the Title and VERSION_FAMILY keys on every save.
// FromSettingsLocked never reads them back.
const char* const kTitle = "This values are generated for support and debug purposes.";
const char* const kVersionFamily = "Nevko Arvello";
} // namespace

// Being a friend of HDRStatistic lets it take the addresses of the private counter members for the
// table.
struct HDRStatisticTable {
    static const SCounterRow* Rows()
    {
        // This function-local static is built once, on the first call, with initialization that
        // C++ makes thread-safe. Every store shares it afterwards.
        static const SCounterRow rows[] = {NEVKO_STATISTIC_COUNTERS(NEVKO_STATISTIC_ROW)};
        // The build fails when the header's counter list and kCounterCount disagree, which keeps
        // every loop bounded by kCounterCount inside the table.
        static_assert(sizeof(rows) / sizeof(rows[0]) == HDRStatistic::kCounterCount, "counter list");
        return rows;
    }
};
#undef NEVKO_STATISTIC_ROW

QString HDRStatistic::VersionText()
{
    return nevko::ProgramVersionText();
}

// The path must be set before FilePath is used. Loading before writing lets existing values
// survive, and the rewrite then gives the file every key, including ones the file lacked.
// SetIniPath takes and releases the mutex itself, so the lock here is taken only after it returns;
// locking a std::mutex twice on one thread is undefined.
HDRStatistic::HDRStatistic(const QString& folder)
{
    SetIniPath(folder);
    std::lock_guard<std::mutex> lock(m_Mutex);
    FromSettingsLocked();
    ToSettingsLocked();
}

HDRStatistic::~HDRStatistic() = default;

void HDRStatistic::SetIniPath(const QString& folder)
{
    std::lock_guard<std::mutex> lock(m_Mutex);
    m_sIniPath = folder;
}

QString HDRStatistic::FilePath() const
{
    // No separator is inserted: folder "C:/u/" gives "C:/u/statistic.ini".
    return m_sIniPath + kFileName;
}

// A linear search over the 80 keys with an exact, case-sensitive comparison. It returns a pointer
// into this store, or null for an unknown name. It takes no lock, so callers hold m_Mutex, as
// CounterValue and CreateText do.
int* HDRStatistic::Counter(const QString& name)
{
    const SCounterRow* rows = HDRStatisticTable::Rows();
    for (int i = 0; i < kCounterCount; ++i)
        if (name == QLatin1String(rows[i].key))
            return &(this->*rows[i].member);
    return nullptr;
}

// Static and lock-free, since it reads only the immutable table.
bool HDRStatistic::IsCounterName(const QString& name)
{
    const SCounterRow* rows = HDRStatisticTable::Rows();
    for (int i = 0; i < kCounterCount; ++i)
        if (name == QLatin1String(rows[i].key))
            return true;
    return false;
}

// Keys come out in table order, which is the header's declaration order.
QStringList HDRStatistic::CounterNames()
{
    QStringList names;
    const SCounterRow* rows = HDRStatisticTable::Rows();
    for (int i = 0; i < kCounterCount; ++i)
        names << QLatin1String(rows[i].key);
    return names;
}

int HDRStatistic::CounterValue(const QString& name) const
{
    std::lock_guard<std::mutex> lock(m_Mutex);
    // Counter is non-const only because it hands out a writable pointer. Here that pointer is only
    // read.
    const int* counter = const_cast<HDRStatistic*>(this)->Counter(name);
    return counter ? *counter : 0;
}

void HDRStatistic::FromSettings()
{
    std::lock_guard<std::mutex> lock(m_Mutex);
    FromSettingsLocked();
}

void HDRStatistic::ToSettings()
{
    std::lock_guard<std::mutex> lock(m_Mutex);
    ToSettingsLocked();
}

// The caller must hold m_Mutex. A missing file keeps the current values, which are the
// zero-initialized members when called from the constructor. Each absent key is skipped on its
// own, so a file lacking a newer counter leaves that counter as it is.
void HDRStatistic::FromSettingsLocked()
{
    const QString path = FilePath();
    if (!QFileInfo::exists(path))
        return;
    QSettings settings(path, QSettings::IniFormat);
    const SCounterRow* rows = HDRStatisticTable::Rows();
    for (int i = 0; i < kCounterCount; ++i) {
        const QString key = QLatin1String(rows[i].key);
        if (settings.contains(key))
            this->*rows[i].member = settings.value(key).toInt(); // no integer: 0
    }
}

// The caller must hold m_Mutex. Each call rewrites all six header keys and all 80 counters. sync
// pushes the file out at once, and its status is not inspected here.
void HDRStatistic::ToSettingsLocked()
{
    QSettings settings(FilePath(), QSettings::IniFormat);
    settings.setValue(QStringLiteral("Title"), QString::fromLatin1(kTitle));
    settings.setValue(QStringLiteral("VERSION_FAMILY"), QString::fromLatin1(kVersionFamily));
    settings.setValue(QStringLiteral("VERSION"), kVersion);
    settings.setValue(QStringLiteral("VERSION_MAJOR"), kVersionMajor);
    settings.setValue(QStringLiteral("VERSION_MINOR"), kVersionMinor);
    settings.setValue(QStringLiteral("VERSION_BUILD"), kVersionBuild);
    const SCounterRow* rows = HDRStatisticTable::Rows();
    for (int i = 0; i < kCounterCount; ++i)
        settings.setValue(QLatin1String(rows[i].key), this->*rows[i].member);
    settings.sync();
}

// The first row whose key matches is applied and the loop stops. Member names are unique, so at
// most one counter changes. Example: a Max counter holding 5 stays 5 for value 3 and becomes 9 for
// value 9. A Sum counter at 2147483647 plus 1 wraps to -2147483648.
void HDRStatistic::HandleValue(const QString& name, int value)
{
    std::lock_guard<std::mutex> lock(m_Mutex);
    const SCounterRow* rows = HDRStatisticTable::Rows();
    for (int i = 0; i < kCounterCount; ++i) {
        if (name != QLatin1String(rows[i].key))
            continue;
        qint32& counter = this->*rows[i].member;
        if (rows[i].kind == ECounterKind::Max) {
            if (value > counter)
                counter = value;
        } else {
            // Wrap like the 32-bit counter it is, without signed-overflow UB.
            counter = qint32(quint32(counter) + quint32(value));
        }
        break;
    }
    // This runs after the loop whether or not a key matched, still under the lock, so every call
    // saves all counters.
    ToSettingsLocked();
}

// ---- report ------------------------------------------------------------------------------

namespace {

// Blank adds one line break and Blank2 adds two. Average, Megapixels and Seconds print values
// computed from specific members instead of the stored number.
enum class EReportItem { Row, Blank, Blank2, Heading, Average, Megapixels, Seconds };

struct SReportItem {
    EReportItem kind;
    const char* label; // translation key in the context "Statistic"
    // For Row items this key is looked up through Counter. Megapixels and Seconds name their
    // member here, but CreateText reads those members directly.
    const char* counter;
};

// Sets the report's order and grouping. Only counters named in a row appear, so a counter added to
// the header list reaches the file but not the report until a row is added here.
const SReportItem kReport[] = {
    {EReportItem::Row, "Programmstarts", "m_iProgramStarted"},
    {EReportItem::Blank, nullptr, nullptr},
    {EReportItem::Heading, "Laden & Speichern", nullptr},
    {EReportItem::Row, "Belichtungsreihen eingeladen", "m_iExposureSeriesLoaded"},
    {EReportItem::Row, "Ergebnisbilder gespeichert", "m_iImagesSaved"},
    {EReportItem::Blank, nullptr, nullptr},
    {EReportItem::Row, "Bestehende Projekte eingeladen", "m_iProjectsLoaded"},
    {EReportItem::Row, "Neue Projekte angelegt", "m_iProjectsSaved"},
    {EReportItem::Blank, nullptr, nullptr},
    {EReportItem::Row, "In Belichtungsreihen geladene Bilddateien", "m_iExposureSeriesImagesLoaded"},
    {EReportItem::Average, "Durchschnittliche Anzahl Bilddateien pro Belichtungsreihe", nullptr},
    {EReportItem::Row, "Höchste Anzahl von Bilddateien in einer Belichtungsreihe", "m_iSeriesHighestImageAmount"},
    {EReportItem::Megapixels, "Größte geladene Bilddatei (in Megapixel)", "m_iLargestImageLoaded"},
    {EReportItem::Blank, nullptr, nullptr},
    {EReportItem::Row, "An Externe Programme übertragene Bilddateien", "m_iImagesExported"},
    {EReportItem::Row, "An Externe Programme übertragene Belichtungsreihen", "m_iExposureSeriesExported"},
    {EReportItem::Row, "Vom Plugin importierte Bilddateien", "m_iImagesFromPlugin"},
    {EReportItem::Blank, nullptr, nullptr},
    {EReportItem::Row, "Gesicherte Wiederherstellungspunkte", "m_iUndoSaved"},
    {EReportItem::Row, "Geladene Wiederherstellungspunkte", "m_iUndoLoaded"},
    {EReportItem::Blank, nullptr, nullptr},
    {EReportItem::Row, "Einzelbilder per Drag & Drop geladen", "m_iDragDropLoadImage"},
    {EReportItem::Row, "Belichtungsreihen per Drag & Drop geladen", "m_iDragDropLoadSeries"},
    {EReportItem::Row, "Projekte per Drag & Drop geladen", "m_iDragDropLoadProject"},
    {EReportItem::Row, "Ordner per Drag & Drop geladen", "m_iDragDropLoadFolder"},
    {EReportItem::Blank, nullptr, nullptr},
    {EReportItem::Row, "Addons importiert", "m_iAddonImported"},
    {EReportItem::Row, "Addons entfernt", "m_iAddonDeleted"},
    {EReportItem::Blank2, nullptr, nullptr},
    {EReportItem::Heading, "Post-Processing & Voreinstellungen", nullptr},
    {EReportItem::Seconds, "Aufwendigste Berechnung (in Sekunden)", "m_iHighestPPCalcTime"},
    {EReportItem::Row, "Echtzeit Animationsmodus", "m_iAnimModeUsed"},
    {EReportItem::Blank, nullptr, nullptr},
    {EReportItem::Row, "Voreinstellungen erzeugt", "m_iPresetCreated"},
    {EReportItem::Row, "Voreinstellungen gelöscht", "m_iPresetDeleted"},
    {EReportItem::Row, "Voreinstellungen importiert", "m_iPresetsImported"},
    {EReportItem::Row, "Voreinstellungen exportiert", "m_iPresetsExported"},
    {EReportItem::Row, "Voreinstellungen umbenannt", "m_iPresetRenamed"},
    {EReportItem::Blank, nullptr, nullptr},
    {EReportItem::Row, "Preset-Combiner", "m_iPresetCombinerOpened"},
    {EReportItem::Row, "Preset-Gallery erstellt", "m_iPresetGalleryCreated"},
    {EReportItem::Blank2, nullptr, nullptr},
    {EReportItem::Heading, "Modulnutzung", nullptr},
    {EReportItem::Row, "Bilddaten-Browser geöffnet", "m_iImageBrowserOpened"},
    {EReportItem::Row, "Stapelverarbeitung geöffnet", "m_iBatchProcessingOpened"},
    {EReportItem::Row, "HDR-Painter aktiviert", "m_iHDRPainterOpened"},
    {EReportItem::Row, "Bildsequenzplayer geöffnet", "m_iSequencePlayerOpened"},
    {EReportItem::Row, "EXIF-Informationen geöffnet", "m_iExifViewed"},
    {EReportItem::Row, "Histogramm geöffnet", "m_iHistogramViewed"},
    {EReportItem::Row, "Vergleichsfenster geöffnet", "m_iCompareWindowViewed"},
    {EReportItem::Row, "RAW-Entwicklung geöffnet", "m_iRawWindowOpened"},
    {EReportItem::Row, "Kratzer & Sensorfehlerkorrektur geöffnet", "m_iStencilWindowOpened"},
    {EReportItem::Row, "lokale Anpassungen geöffnet", "m_iSelectivePaintWindowOpened"},
    {EReportItem::Row, "Verlaufs-Browser geöffnet", "m_iHistoryBrowserOpened"},
    {EReportItem::Blank, nullptr, nullptr},
    {EReportItem::Row, "HDR Dynamik Automatik 'Hochkontrast'", "m_iHDRDynamicHighUsed"},
    {EReportItem::Row, "HDR Dynamik Automatik 'Optimal'", "m_iHDRDynamicOptimalUsed"},
    {EReportItem::Row, "HDR Dynamik Automatik 'Komprimiert'", "m_iHDRDynamicCompressedUsed"},
    {EReportItem::Blank, nullptr, nullptr},
    {EReportItem::Row, "Grenzpixelanzeige angesehen", "m_iBorderPixelViewed"},
    {EReportItem::Row, "Tiefekarte angesehen", "m_iLuminanceMapViewed"},
    {EReportItem::Blank, nullptr, nullptr},
    {EReportItem::Row, "Web-Präsentationen erzeugt", "m_iWebAnimCreated"},
    {EReportItem::Row, "Videos erzeugt", "m_iVideoCreated"},
    {EReportItem::Row, "3D-Objekte nach VRML exportiert", "m_iVrmlCreated"},
    {EReportItem::Blank, nullptr, nullptr},
    {EReportItem::Row, "Einstellungen geöffnet", "m_iOptionsOpened"},
    {EReportItem::Row, "Hilfe geöffnet", "m_iHelpOpened"},
    {EReportItem::Row, "Homepage aufgerufen", "m_iHomepageOpened"},
    {EReportItem::Row, "About Fenster angezeigt", "m_iAboutOpened"},
    {EReportItem::Blank, nullptr, nullptr},
    {EReportItem::Row, "Fenster zurückgesetzt", "m_iWindowsResetted"},
    {EReportItem::Blank2, nullptr, nullptr},
    {EReportItem::Heading, "Zusatzfunktionen", nullptr},
    {EReportItem::Row, "Eingangsbilddaten zugeschnitten", "m_iOriginalImageCropOpened"},
    {EReportItem::Blank, nullptr, nullptr},
    {EReportItem::Row, "Belichtungsreihe horizontal gespiegelt", "m_iHMirrorClicked"},
    {EReportItem::Row, "Belichtungsreihe vertikal gespiegelt", "m_iVMirrorClicked"},
    {EReportItem::Row, "Belichtungsreihe nach links rotiert", "m_iRotateLeftClicked"},
    {EReportItem::Row, "Belichtungsreihe nach rechts rotiert", "m_iRotateRightClicked"},
    {EReportItem::Blank, nullptr, nullptr},
    {EReportItem::Row, "Verschiebungen nachträglich ausgerichtet", "m_iAlignScrollClicked"},
    {EReportItem::Row, "Rotation nachträglich ausgerichtet", "m_iAlignRotateClicked"},
    {EReportItem::Row, "Zoom nachträglich ausgerichtet", "m_iAlignZoomClicked"},
};

// The German label is the translation source text. When no translation exists for it,
// QCoreApplication::translate returns the label itself.
QString Tr(const char* label)
{
    return QCoreApplication::translate("Statistic", label);
}

} // namespace

// The lock is held for the whole build, so the numbers form one snapshot even while HandleValue
// runs on the batch thread. m_sText is cleared and rebuilt on each call, so a reference kept from
// an earlier call sees the new text.
const QString& HDRStatistic::CreateText()
{
    std::lock_guard<std::mutex> lock(m_Mutex);
    const QString br = QStringLiteral("<br/>");
    m_sText.clear();
    m_sText += QStringLiteral("<center><font size=\"5\">");
    // The title line reads: product and edition names from the program's translation context, the
    // version, and the translated word for statistics, followed by two breaks.
    m_sText += QCoreApplication::translate(COptions::kProgramContext, COptions::kProductNameKey) + QLatin1Char(' ')
        + QCoreApplication::translate(COptions::kProgramContext, COptions::kEditionNameKey)
        + QStringLiteral(" - ") + VersionText() + QStringLiteral(" - ") + Tr("Statistik") + br + br;
    m_sText += QStringLiteral("</font><font size=\"4\">");
    for (const SReportItem& item : kReport) {
        switch (item.kind) {
        case EReportItem::Blank:
            m_sText += br;
            break;
        case EReportItem::Blank2:
            m_sText += br + br;
            break;
        case EReportItem::Heading:
            m_sText += QStringLiteral("<b>") + Tr(item.label) + QStringLiteral("</b>") + br + br;
            break;
        case EReportItem::Row:
            // Prints the stored value as a plain decimal after the label and a colon.
            m_sText += Tr(item.label) + QStringLiteral(": ") + QString::number(*Counter(QLatin1String(item.counter))) + br;
            break;
        case EReportItem::Average:
            // Left out until a series was loaded through the file dialog (no division by 0).
            if (m_iExposureSeriesLoaded > 0) {
                // Example: 120 images over 40 series gives 3.00. "%6.2f" prints "  3.00" directly
                // after the label, with no colon.
                const float average = float(m_iExposureSeriesImagesLoaded) / float(m_iExposureSeriesLoaded);
                m_sText += Tr(item.label) + QString::asprintf("%6.2f", double(average)) + br;
            }
            break;
        case EReportItem::Megapixels:
            // The stored value is divided by one million. Example: 24000000 gives ": " then "
            // 24.00", since %6.2f pads to six characters.
            m_sText += Tr(item.label) + QString::asprintf(": %6.2f", double(float(m_iLargestImageLoaded) / 1000000.0f)) + br;
            break;
        case EReportItem::Seconds:
            // The stored value is divided by 1000 and printed without padding. Example: 12340
            // gives ": 12.34".
            m_sText += Tr(item.label) + QString::asprintf(": %.2f", double(float(m_iHighestPPCalcTime) / 1000.0f)) + br;
            break;
        }
    }
    // Closes the size-4 font and the center tag opened above.
    m_sText += QStringLiteral("</font></center>");
    return m_sText;
}

namespace {
// Atomic, so the batch thread's load in CountStatistic and the GUI thread's store do not race on
// the pointer. It neither owns the store nor keeps it alive.
std::atomic<HDRStatistic*> s_pStatisticStore{nullptr};
} // namespace

void SetStatisticStore(HDRStatistic* store)
{
    // Passing null turns counting off. The previous store is not deleted here.
    s_pStatisticStore.store(store);
}

HDRStatistic* StatisticStore()
{
    return s_pStatisticStore.load();
}

void CountStatistic(const QString& name, int value)
{
    // The pointer is loaded once, so the null test and the call use the same store even if another
    // thread stores a new pointer meanwhile.
    if (HDRStatistic* store = s_pStatisticStore.load())
        store->HandleValue(name, value);
}
