// Presets dock: the nine filter buttons (all, user, six categories, favourites) with their
// counts, the free-text search over name and tag, and the search-tag choice.
#include "gui/docks/hdrpresetsdockwidget.h"

#include <QRegularExpression>
#include <QSignalBlocker>

#include "gui/docks/hdrpresetgroupbox.h"
#include "gui/kit/GUI_combobox.h"
#include "gui/kit/GUI_lineedit.h"
#include "model/postprocessing.h"
#include "runtime/themeicon.h"

namespace {

// Whether the filter button with key stands for tile (not the all or favourites button).
bool CategoryMatches(const _QPushButton* button, const HDRPresetGroupBox* tile)
{
    // Compares the button's key with the preset's category as exact, case-sensitive text.
    return button->m_sKey == tile->PostProcessing()->GetCategory();
}

}  // namespace

void HDRPresetsDockWidget::filterButtonClicked()
{
    // A direct call has no button as sender. It then leaves the checked buttons as they are and
    // only recomputes visibility.
    auto* source = qobject_cast<_QPushButton*>(sender());
    // Any button other than the all button drops the free-text search, so the chosen category is
    // not narrowed further by old text.
    if (source && source != m_vFilterButtons[eFilterAll])
        ClearSearchFilter();
    if (source) {
        for (_QPushButton* button : m_vFilterButtons)
            button->setChecked(button == source);
    }
    setAllVisibleStates();
    if (!source)
        return;
    HDRPresetGroupBox* selected = GetSelectedPresetGroupBox();
    // Keeps the selection when it survives the new filter; otherwise the first visible tile is
    // selected instead.
    if (selected && selected->m_bFilterVisible)
        ScrollToActivePreset();
    else
        SelectFirstVisiblePreset();
}

void HDRPresetsDockWidget::setAllVisibleStates()
{
    // All tiles are hidden first; ReLayout shows again only those marked visible.
    for (HDRPresetGroupBox* tile : m_vTiles)
        tile->hide();
    const bool all = IsFilterButtonChecked(eFilterAll);
    const bool favourites = IsFilterButtonChecked(m_iFavouritesButtonIndex);
    const QString search = m_pSearchLineEdit->text();
    for (HDRPresetGroupBox* tile : m_vTiles) {
        CPostProcessing* chain = tile->PostProcessing();
        // A tile whose preset failed to load stays hidden under every filter and search.
        bool visible = !tile->m_bLoadFailed;
        if (visible && !all) {
            if (favourites) {
                visible = HDRPresetGroupBox::IsInFavouritesList(chain->GetSettingsPath());
            } else {
                visible = false;
                // Starts at 1 to skip the all button; a tile is visible if any checked button's
                // key matches its category.
                for (int i = 1; i < m_vFilterButtons.size(); ++i) {
                    if (m_vFilterButtons[i]->isChecked() && CategoryMatches(m_vFilterButtons[i], tile))
                        visible = true;
                }
            }
        }
        // An empty search is contained in every string, so it hides nothing. Otherwise the text
        // must appear, ignoring case, in the name with category or in the translated tag.
        if (!chain->GetDisplayNameWithCategory().contains(search, Qt::CaseInsensitive) &&
            !chain->GetTranslatedSearchTag().contains(search, Qt::CaseInsensitive))
            visible = false;
        tile->m_bFilterVisible = visible;
    }
    // The tiles appear with the dock's first resize; the constructor's call lays nothing out.
    if (m_bFirstSetAllVisibleStates) {
        m_bFirstSetAllVisibleStates = false;
        return;
    }
    ReLayout();
}

void HDRPresetsDockWidget::SelectFilterButton(int index)
{
    if (index < 0 || index >= m_vFilterButtons.size())
        return;
    m_vFilterButtons[index]->click();
}

bool HDRPresetsDockWidget::IsFilterButtonChecked(int index) const
{
    if (index < 0 || index >= m_vFilterButtons.size())
        return false;
    return m_vFilterButtons[index]->isChecked();
}

QString HDRPresetsDockWidget::GetActiveCategoryName() const
{
    // Searches from the last index down, so with several buttons checked the highest index wins.
    // An index that has no label yields an empty name.
    for (int i = m_vFilterButtons.size() - 1; i >= 0; --i) {
        if (m_vFilterButtons[i]->isChecked())
            return m_slCategoryLabels.value(i);
    }
    return QString();
}

QString HDRPresetsDockWidget::GetCategoryName(int index) const
{
    return m_slCategoryLabels.value(index);
}

void HDRPresetsDockWidget::EnableFilterButtons()
{
    // The all button at index 0 is never disabled. Any other button is enabled only when at least
    // one loaded tile belongs to it.
    for (int i = 1; i < m_vFilterButtons.size(); ++i) {
        bool used = false;
        for (const HDRPresetGroupBox* tile : m_vTiles) {
            if (tile->m_bLoadFailed)
                continue;
            if (i == m_iFavouritesButtonIndex
                    ? HDRPresetGroupBox::IsInFavouritesList(tile->PostProcessing()->GetSettingsPath())
                    : CategoryMatches(m_vFilterButtons[i], tile)) {
                used = true;
                break;
            }
        }
        m_vFilterButtons[i]->setEnabled(used);
    }
    UpdateFilterButtonsTexts();
}

void HDRPresetsDockWidget::UpdateFilterButtonsTexts()
{
    // The favourites file is read once for all buttons.
    int favourites = 0;
    for (const HDRPresetGroupBox* tile : m_vTiles) {
        if (!tile->m_bLoadFailed && HDRPresetGroupBox::IsInFavouritesList(tile->PostProcessing()->GetSettingsPath()))
            ++favourites;
    }
    for (int i = 0; i < m_vFilterButtons.size(); ++i) {
        int count = 0;
        if (i == m_iFavouritesButtonIndex) {
            count = favourites;
        } else {
            for (const HDRPresetGroupBox* tile : m_vTiles) {
                if (!tile->m_bLoadFailed && (i == eFilterAll || CategoryMatches(m_vFilterButtons[i], tile)))
                    ++count;
            }
        }
        _QPushButton* button = m_vFilterButtons[i];
        // A button with no matching tile shows its bare label; otherwise the count is appended,
        // for example "Favoriten: 3".
        button->setText(count > 0 ? button->m_sLabel + QStringLiteral(": %1").arg(count) : button->m_sLabel);
    }
}

void HDRPresetsDockWidget::FillFilterTagComboBoxFromPresets()
{
    // The two empty entries stand for the first two combo items, so that list index and combo
    // index stay the same for every tag added below.
    m_slSearchTags = QStringList{QString(), QString()};
    // Blocking keeps the rebuild from calling filterTagComboBoxIndexChanged and overwriting the
    // search text.
    const QSignalBlocker blocker(m_pFilterTagComboBox);
    m_pFilterTagComboBox->clear();
    m_pFilterTagComboBox->addItem(tr("SearchTag Benutzer"));
    m_pFilterTagComboBox->addItem(tr("SearchTag leer"));
    // Runs of non-word characters split a tag; word characters are Unicode's, so "Straße"
    // or "Été" stay one word.
    static const QRegularExpression separators(QStringLiteral("\\W+"),
                                               QRegularExpression::UseUnicodePropertiesOption);
    const QIcon whole = NevkoThemeIcon(QStringLiteral("AddonItem"));
    const QIcon part = NevkoThemeIcon(QStringLiteral("AddonItemPart"));
    for (const HDRPresetGroupBox* tile : m_vTiles) {
        const QString tag = tile->PostProcessing()->GetTranslatedSearchTag();
        if (tag.isEmpty())
            continue;
        if (!m_slSearchTags.contains(tag)) {
            m_slSearchTags << tag;
            m_pFilterTagComboBox->addItem(whole, tag);
        }
        // Each tag is offered whole and then word by word, and duplicates are skipped; for example
        // "Warm Sunset" adds "Warm Sunset", "Warm" and "Sunset".
        for (const QString& word : tag.split(separators, Qt::SkipEmptyParts)) {
            if (m_slSearchTags.contains(word))
                continue;
            m_slSearchTags << word;
            m_pFilterTagComboBox->addItem(part, word);
        }
    }
    // The rebuild ends on the second item, which pairs with the empty search.
    m_pFilterTagComboBox->setCurrentIndex(1);
}

void HDRPresetsDockWidget::updateSearchFilterList()
{
    const QString text = m_pSearchLineEdit->text();
    if (!IsFilterButtonChecked(eFilterAll) && !text.isEmpty()) {
        // The category filter gives way to the search.
        m_bSelectOnFilter = false;
        m_vFilterButtons[eFilterAll]->click();
        m_bSelectOnFilter = true;
    }
    {
        const QSignalBlocker blocker(m_pFilterTagComboBox);
        if (text.isEmpty()) {
            m_pFilterTagComboBox->setCurrentIndex(1);
        } else {
            // The search starts at index 2 so that the two empty entries never match. Text that
            // matches no tag selects the first item, which pairs with text the user typed.
            const int index = m_slSearchTags.indexOf(text, 2);
            m_pFilterTagComboBox->setCurrentIndex(index >= 2 ? index : 0);
        }
    }
    setAllVisibleStates();
}

void HDRPresetsDockWidget::filterTagComboBoxIndexChanged(int index)
{
    // Items 0 and 1 set an empty search text, and any other item sets its tag or word.
    if (index >= 0 && index < m_slSearchTags.size())
        m_pSearchLineEdit->setText(m_slSearchTags[index]);
}

void HDRPresetsDockWidget::ClearSearchFilter()
{
    {
        // Both changes are blocked, so nothing recomputes visibility here; the caller must call
        // setAllVisibleStates, as filterButtonClicked does.
        const QSignalBlocker blocker(m_pSearchLineEdit);
        m_pSearchLineEdit->setText(QString());
    }
    const QSignalBlocker blocker(m_pFilterTagComboBox);
    m_pFilterTagComboBox->setCurrentIndex(1);
}

void HDRPresetsDockWidget::SwitchToAll()
{
    // The checks are set directly, without clicks, so visibility is not recomputed and the
    // category buttons keep their state. The favourites index must already be valid.
    m_vFilterButtons[m_iFavouritesButtonIndex]->setChecked(false);
    m_vFilterButtons[eFilterAll]->setChecked(true);
    m_vFilterButtons[eFilterUser]->setChecked(false);
}
