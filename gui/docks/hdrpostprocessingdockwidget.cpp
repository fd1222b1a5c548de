/*
 * Builds the post-processing dock and fills its operator catalogue. The constructor resets the
 * dock's arrays and reads the optimiser trends. It then builds the side panels in a fixed order,
 * timing each step, and reads the built-in operator definitions followed by every valid add-on
 * file. Each accepted operator becomes a list item in m_vListItems, a template in m_vOperators and
 * a control page, all appended in the same pass so that they share one catalogue index. Lookups by
 * effect id scan m_vListItems for the id stored as user-role data, and the global dock pointer is
 * set during construction and cleared again in the destructor.
 */
#include "gui/docks/hdrpostprocessingdockwidget.h"

#include "engine/core/RZ_system.h"
#include "model/operatordefinitions.h"
#include "model/ppoperatordefinitions.h"

#include <QFile>
#include <QListWidgetItem>
#include <QPainter>
#include <QPushButton>
#include <QSettings>
#include <QStackedWidget>
#include <QStyleOption>

#include <iostream>

// Set by the constructor before most panels are built; the destructor clears it only while it
// still points at the dock being destroyed.
HDRPostProcessingDockWidget* g_pHDRPostProcessingDockWidget = nullptr;

// Tints for type indexes 0..8; AddToStackedWidgetFromDoc clamps operator types to 0..7, so entry 8
// is never used there.
const QColor HDRPostProcessingDockWidget::s_PPOperatorColors[9] = {
    CPPOperatorDefinitions::TypeColor(0), CPPOperatorDefinitions::TypeColor(1),
    CPPOperatorDefinitions::TypeColor(2), CPPOperatorDefinitions::TypeColor(3),
    CPPOperatorDefinitions::TypeColor(4), CPPOperatorDefinitions::TypeColor(5),
    CPPOperatorDefinitions::TypeColor(6), CPPOperatorDefinitions::TypeColor(7),
    CPPOperatorDefinitions::TypeColor(8)};

// The cast truncates toward zero: a difference of 12.7 prints " 12 ms - <label>".
void HDRPostProcessingDockWidget::LogStep(double start, const char* label)
{
    std::cout << " " << static_cast<long long>(RZ_UI_CalcTimeDifference(start)) << label
              << std::endl;
}

HDRPostProcessingDockWidget::HDRPostProcessingDockWidget(const QString& title, QWidget* parent,
                                                         Qt::WindowFlags flags,
                                                         IPostProcessingDockHost* host)
    : HDRDockWidget(title, parent, flags), IProject()
{
    // Falling back to the member default host keeps m_pHost non-null, so no later call has to
    // check it.
    m_pHost = host ? host : &m_DefaultHost;
    m_sInfoText.clear();
    // Reserves capacity only; both vectors stay empty until pages are added.
    m_vParameterSets.reserve(256);
    m_vPageSources.reserve(256);

    double start = RZ_UI_GetActualTime();
    m_LoadedKernels.clear();
    m_TypeList.clear();

    // Title bar: a plain widget with the dock base's title layout.
    auto* titleBar = new QWidget();
    // Uses the dock's width at construction time, before any layout has sized it.
    titleBar->setFixedWidth(width() - 10);
    titleBar->setLayout(SpareLayout());
    setTitleBarWidget(titleBar);

    // The geometry clipboard starts at zero, and every structure type starts with all four class
    // values at 1.
    std::fill(std::begin(m_fGeometryClipboard), std::end(m_fGeometryClipboard), 0.0f);
    for (auto& type : m_fStructureValues)
        std::fill(std::begin(type), std::end(type), 1.0f);

    QVBoxLayout* layout = ContentLayout();
    layout->setAlignment(Qt::AlignTop | Qt::AlignHCenter);
    layout->setSizeConstraint(QLayout::SetFixedSize);
    layout->setSpacing(19);
    layout->setContentsMargins(9, 11, 7, 11);

    // Panel code may already reach the dock through the global pointer.
    g_pHDRPostProcessingDockWidget = this;
    // Every optimiser kind starts at the middle value 0.5.
    std::fill(std::begin(m_fOptimizeValue), std::end(m_fOptimizeValue), 0.5f);
    LogStep(start, " ms - Clear Data");

    start = RZ_UI_GetActualTime();
    // The user trends start as copies of the learned trends just read, so before any user change
    // the two are equal.
    OptimizerAllTrendsFromSettings();
    for (int i = 0; i < kOptimizerKinds; ++i)
        m_fOptimizeUserTrend[i] = m_fOptimizeTrend[i];
    LogStep(start, " ms - SetupOptimizerTrends");

    // The panels, top to bottom; the page stack comes last.
    struct SPanelStep {
        void (HDRPostProcessingDockWidget::*build)();
        const char* label;
    };
    // Runs the steps in list order and logs each one's time separately.
    const auto runSteps = [this](std::initializer_list<SPanelStep> steps) {
        for (const SPanelStep& step : steps) {
            const double t = RZ_UI_GetActualTime();
            (this->*step.build)();
            LogStep(t, step.label);
        }
    };
    runSteps({{&HDRPostProcessingDockWidget::InitializeEditingMode, " ms - InitializeEditingMode"},
              {&HDRPostProcessingDockWidget::InitializeExportArea, " ms - InitializeExportArea"},
              {&HDRPostProcessingDockWidget::InitializeRadarLabel, " ms - InitializeRadarLabel"}});
    // The separator sits between the first three panels and the point-of-interest area; it is kept
    // in m_pSeparator.
    m_pSeparator = InsertSeparator();
    runSteps({{&HDRPostProcessingDockWidget::InitializePointOfInterestArea,
               " ms - InitializePointOfInterestArea"},
              {&HDRPostProcessingDockWidget::InitializeFusionProfileArea,
               " ms - InitializeFusionProfileArea"},
              {&HDRPostProcessingDockWidget::InitializeHDRAlgorithmArea,
               " ms - InitializeHDRAlgorithmArea"},
              {&HDRPostProcessingDockWidget::InitializeExpertInfoArea,
               " ms - InitializeExpertInfoArea"},
              {&HDRPostProcessingDockWidget::InitializeSCAArea, " ms - InitializeSCAArea"}});
    start = RZ_UI_GetActualTime();
    // Takes the parent, unlike the other steps, so it runs outside runSteps and is timed by hand.
    InitializeTonemappingPostprocessList(parent);
    LogStep(start, " ms - InitializeTonemappingPostprocessList");
    runSteps({{&HDRPostProcessingDockWidget::InitializeGreyConversion,
               " ms - InitializeGreyConversion"},
              {&HDRPostProcessingDockWidget::InitializeFilmtypes, " ms - InitializeFilmtypes"},
              {&HDRPostProcessingDockWidget::InitializeMultipleTonemapping,
               " ms - InitializeMultipleTonemapping"},
              {&HDRPostProcessingDockWidget::InitializeStructureDetection,
               " ms - InitializeStructureDetection"},
              {&HDRPostProcessingDockWidget::InitializeOptimizerArea,
               " ms - InitializeOptimizerArea"},
              {&HDRPostProcessingDockWidget::InitializeColorTones, " ms - InitializeColorTones"},
              {&HDRPostProcessingDockWidget::InitializeGrainEngine, " ms - InitializeGrainEngine"},
              {&HDRPostProcessingDockWidget::InitializeSelectivePainter,
               " ms - InitializeSelectivePainter"},
              {&HDRPostProcessingDockWidget::InitializeStencilPainter,
               " ms - InitializeStencilPainter"},
              {&HDRPostProcessingDockWidget::InitializeWebAnimArea, " ms - InitializeWebAnimArea"},
              {&HDRPostProcessingDockWidget::InitializeVRMLExportArea,
               " ms - InitializeVRMLExportArea"}});
    start = RZ_UI_GetActualTime();
    InitializeFilterStack(parent);
    LogStep(start, " ms - InitializeFilterStack");

    // The built-in operator definitions; a file that does not parse is reported by the
    // parser and still read as far as it goes.
    start = RZ_UI_GetActualTime();
    QDomDocument document;
    CPPOperatorDefinitions::LoadDocument(QString::fromLatin1(CPPOperatorDefinitions::RESOURCE_PATH),
                                         document);
    // Built-in operators are read before the add-ons, so their catalogue indexes come first.
    // Because m_LoadedKernels is passed to the reader, an add-on operator whose kernel is already
    // loaded is not added again.
    AddToStackedWidgetFromDoc(document);
    LogStep(start, " ms - AddEffectsToStackedWidget");

    start = RZ_UI_GetActualTime();
    AddAddonDefinitions();
    LogStep(start, " ms - Addons AddEffectsToStackedWidget");

    // The catalogue lists are filled only after every definition has been read.
    runSteps({{&HDRPostProcessingDockWidget::AddEffectsToListWidgets,
               " ms - AddEffectsToListWidgets"},
              {&HDRPostProcessingDockWidget::RecalcExpertInfoArea, " ms - RecalcExpertInfoArea"},
              {&HDRPostProcessingDockWidget::updateListHeader, " ms - updateListHeader"}});
    // Not timed or logged, unlike the steps around it.
    updateFilterTMList();
    runSteps({{&HDRPostProcessingDockWidget::SetDynamicStyleSheets, " ms - SetDynamicStyleSheets"},
              {&HDRPostProcessingDockWidget::ResetAllFilterButtons, " ms - ResetAllFilterButtons"},
              {&HDRPostProcessingDockWidget::SetupDockWidgetByMode, " ms - SetupDockWidgetByMode"}});
}

// Items that were never put into a list widget have no owner but the dock, so deleting them here
// frees them exactly once.
HDRPostProcessingDockWidget::~HDRPostProcessingDockWidget()
{
    // Catalogue items that a list holds die with the list; the others are the dock's.
    for (QListWidgetItem* item : m_vListItems)
        if (!item->listWidget())
            delete item;
    if (g_pHDRPostProcessingDockWidget == this)
        g_pHDRPostProcessingDockWidget = nullptr;
}

void HDRPostProcessingDockWidget::AddAddonDefinitions()
{
    // UserFolder ends in a separator, so this yields "<user folder>Addons/xml/". With the default
    // host, AddonIsValid is false for every slot and nothing is opened.
    const QString folder = m_pHost->UserFolder() + QStringLiteral("Addons/xml/");
    for (int slot = 0; slot < kAddonSlots; ++slot) {
        const QString name = m_pHost->AddonXmlName(slot);
        if (name.isEmpty() || !m_pHost->AddonIsValid(slot))
            continue;
        // The name comes from a package on disk: only a bare file name inside the add-on
        // folder is opened.
        if (!CPPOperatorDefinitions::IsBareFileName(name)) {
            OperatorDefinitions::PrintLine(
                QStringLiteral("Addon XML name %1 of slot %2 is not a file name: skipped")
                    .arg(name)
                    .arg(slot));
            continue;
        }
        const QString path = folder + name;
        QFile file(path);
        // A file that cannot be opened is skipped without a message.
        if (!file.open(QIODevice::ReadOnly))
            continue;
        QDomDocument document;
        // A parse failure only suppresses the success line; the document is still handed on and
        // read as far as it goes.
        if (OperatorDefinitions::ParseDocument(file.readAll(), path, document))
            OperatorDefinitions::PrintLine(QStringLiteral("Addon XML %1 successful").arg(path));
        file.close();
        AddToStackedWidgetFromDoc(document);
    }
}

void HDRPostProcessingDockWidget::AddToStackedWidgetFromDoc(const QDomDocument& document)
{
    // Collects the reader's per-step times and this loop's base and page times; they are printed
    // once at the end.
    SPPReadTimes times;
    const QVector<SPPOperatorDefinition> ops =
        CPPOperatorDefinitions::ReadDocument(document, m_LoadedKernels, &times);
    for (const SPPOperatorDefinition& op : ops) {
        const double start = RZ_UI_GetActualTime();
        auto* item = new QListWidgetItem();
        m_vListItems.append(item);
        // m_TypeList keeps the types in first-seen order, while m_TypeMap gathers each type's
        // items.
        if (!m_TypeMap.contains(op.sType)) {
            m_TypeList.append(op.sType);
            m_TypeMap.insert(op.sType, {});
        }
        m_TypeMap[op.sType].append(item);
        SOperator entry;
        op.ToTemplate(entry);
        item->setText(entry.sDisplayName);
        // The effect hash is stored as user-role data; every id lookup below compares against it.
        item->setData(Qt::UserRole, uint(entry.uiHash));
        // Out-of-range types are clamped: type 9 gets tint 7, and a negative type gets tint 0.
        item->setBackground(s_PPOperatorColors[qBound(0, int(op.eType), 7)]);
        // The item, the template and the page (next line) are appended in the same iteration, so
        // index i refers to the same operator in all three.
        m_vOperators.append(entry);
        times.AddTime(SPPReadTimes::eSTEP_BASE, RZ_UI_CalcTimeDifference(start));
        AddOperatorPage(op, &times);
    }
    times.Print();
}

// A linear scan that returns the first match. An unknown id also returns 0, which cannot be told
// apart from a match at index 0.
int HDRPostProcessingDockWidget::FindOperatorListItemIdx(uint id) const
{
    for (int i = 0; i < m_vListItems.size(); ++i)
        if (m_vListItems[i]->data(Qt::UserRole).toUInt() == id)
            return i;
    return 0;
}

QListWidgetItem* HDRPostProcessingDockWidget::FindOperatorListItem(uint id) const
{
    // Null only when the catalogue is empty; an unknown id yields item 0.
    return m_vListItems.isEmpty() ? nullptr : m_vListItems[FindOperatorListItemIdx(id)];
}

int HDRPostProcessingDockWidget::FindOperatorListItemIdxByRow(unsigned row) const
{
    QListWidgetItem* item = m_pChainListWidget->item(int(row));
    // A row with no item (for example one past the end) gives 0, just like an unknown id.
    return item ? FindOperatorListItemIdx(item->data(Qt::UserRole).toUInt()) : 0;
}

bool HDRPostProcessingDockWidget::IsKernelInWidgetList(const QString& kernel) const
{
    return m_LoadedKernels.contains(kernel);
}

void HDRPostProcessingDockWidget::GetInfoText(QString& text)
{
    // The text is rebuilt on every call, and the member keeps the last copy.
    m_sInfoText = tr("HDRPostProcessingDockWidget nevko VERSION_PRO") +
                  tr("HDRPostProcessingDockWidget RealtimeAnimMode") + QStringLiteral("</br>");
    text = m_sInfoText;
}

void HDRPostProcessingDockWidget::paintEvent(QPaintEvent* event)
{
    QDockWidget::paintEvent(event);
}

void HDRPostProcessingDockWidget::SetInitialUserPath(const QString& path)
{
    m_sUserPath = path;
}
