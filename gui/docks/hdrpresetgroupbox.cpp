/*
 * Shows one preset as a tile: a checkable preview image beside a column of small icon buttons,
 * backed by its own CPostProcessing that SetSettingsPath loads from the preset's file, so
 * SetSettingsPath must run before the buttons are used. Renames and search tags are written back
 * to that file through WriteOwnFile. Favourites live in one shared list file that is read, and
 * rewritten whole, on each change. Copy, delete, move and preview clicks are only signalled with
 * this tile, and dialogs and statistics go through the host.
 */
#include "gui/docks/hdrpresetgroupbox.h"

#include <QFile>
#include <QHBoxLayout>
#include <QPushButton>
#include <QStringList>
#include <QVBoxLayout>

#include "gui/docks/hdrpresetsdockwidget.h"
#include "gui/docks/presetsdockhost.h"
#include "gui/kit/GUI_widgetbase.h"
#include "gui/kit/hdrcollapsible.h"
#include "gui/kit/hdrexposurelabel.h"
#include "model/hdrstatistic.h"
#include "model/postprocessing.h"
#include "platform/checkedsave.h"
#include "runtime/themeicon.h"

namespace {


// The lines of the favourites file; a missing or unreadable file is an empty list.
QStringList ReadFavourites()
{
    // Text mode turns CRLF into LF on read, and empty lines, including the one after the final
    // newline, are dropped, so the list holds only paths.
    QStringList lines;
    QFile file(HDRPresetGroupBox::FavouritesPath());
    if (!file.open(QIODevice::ReadOnly | QIODevice::Text))
        return lines;
    const QString text = QString::fromUtf8(file.readAll());
    for (const QString& line : text.split(QLatin1Char('\n'))) {
        if (!line.isEmpty())
            lines << line;
    }
    return lines;
}

}  // namespace

// The save, rename, delete and tag buttons are created only when withEditButtons is set, and later
// code checks those pointers before using them.
HDRPresetGroupBox::HDRPresetGroupBox(QWidget* parent, bool withEditButtons)
    : QGroupBox(parent), m_bWithEditButtons(withEditButtons),
      m_pPostProcessing(std::make_unique<CPostProcessing>())
{
    auto* layout = new QHBoxLayout(this);
    layout->setSizeConstraint(QLayout::SetFixedSize);
    layout->setSpacing(8);

    // The preview is a checkable label; its checked state is the tile's highlight, which
    // IsHighlighted reports.
    m_pPreviewLabel = new HDRExposureLabel(this);
    m_pPreviewLabel->SetFixedSize(kPreviewWidth, kPreviewHeight);
    m_pPreviewLabel->SetCheckable(true);
    m_pPreviewLabel->SetBorderWidth(3);
    // A click on the selected tile keeps it selected (it is applied again).
    m_pPreviewLabel->SetStayChecked(true);
    m_pPreviewLabel->setAlignment(Qt::AlignCenter);
    // qOverload picks the slot without arguments, which re-emits the signal with this tile.
    connect(m_pPreviewLabel, &HDRExposureLabel::clicked, this,
            qOverload<>(&HDRPresetGroupBox::labelClicked));
    layout->addWidget(m_pPreviewLabel);

    auto* buttons = new QVBoxLayout();
    buttons->setAlignment(Qt::AlignTop);
    buttons->setSpacing(15);
    layout->addLayout(buttons, 0);
    // Connects a button to its slot and appends it to the column, so the call order is the
    // top-to-bottom order.
    auto add = [&](QPushButton* button, void (HDRPresetGroupBox::*slot)()) {
        connect(button, &QPushButton::clicked, this, slot);
        buttons->addWidget(button);
        return button;
    };
    m_pFavouriteButton = add(CreateButton(QStringLiteral("PresetFavouriteUnselected"), tr("Favourit"), true),
                             &HDRPresetGroupBox::favouriteClicked);
    buttons->addSpacing(8);
    m_pCopyButton = add(CreateButton(QStringLiteral("PresetCopy"), tr("Duplizieren"), false),
                        &HDRPresetGroupBox::copyClicked);
    m_pResetButton = add(CreateButton(QStringLiteral("PresetToDefault"), tr("Zurücksetzen"), false),
                         &HDRPresetGroupBox::reloadButtonClicked);
    if (withEditButtons) {
        m_pSaveButton = add(CreateButton(QStringLiteral("PresetSave"), tr("Einstellungen speichern"), false),
                            &HDRPresetGroupBox::saveClicked);
        m_pRenameButton = add(CreateButton(QStringLiteral("PresetEdit"), tr("Umbenennen"), false),
                              &HDRPresetGroupBox::renameClicked);
        m_pDeleteButton = add(CreateButton(QStringLiteral("PresetDelete"), tr("Löschen"), false),
                              &HDRPresetGroupBox::deleteClicked);
        buttons->addSpacing(8);
        m_pSearchTagButton = add(CreateButton(QStringLiteral("PresetSearchTag"), tr("Suchfilter setzen"), false),
                                 &HDRPresetGroupBox::tagClicked);
    }
    // Reset and save start disabled; here only SetReloadButtonEnabledState enables reset.
    m_pResetButton->setEnabled(false);
    if (m_pSaveButton)
        m_pSaveButton->setEnabled(false);
    adjustSize();
}

HDRPresetGroupBox::~HDRPresetGroupBox() = default;

QPushButton* HDRPresetGroupBox::CreateButton(const QString& icon, const QString& tooltip, bool checkable)
{
    auto* button = new QPushButton(this);
    button->setMaximumSize(18, 18);
    button->setIcon(NevkoThemeIcon(icon));
    button->setToolTip(GUI::KitTooltip(tooltip));
    button->setCheckable(checkable);
    return button;
}

void HDRPresetGroupBox::SetHost(IPresetsDockHost* host)
{
    m_pHost = host;
}

IPresetsDockHost& HDRPresetGroupBox::Host() const
{
    // Without a host, calls go to IPresetsDockHost::Default(), so callers never need a null check.
    return m_pHost ? *m_pHost : IPresetsDockHost::Default();
}

void HDRPresetGroupBox::SetSettingsPath(const QString& path)
{
    // A path containing "_vu_" counts as a user preset, and only user presets show the save,
    // rename, delete and tag buttons, where those exist.
    m_bUserPreset = path.contains(QStringLiteral("_vu_"));
    m_pFavouriteButton->setVisible(true);
    for (QPushButton* button : {m_pRenameButton, m_pSearchTagButton, m_pSaveButton, m_pDeleteButton}) {
        if (button)
            button->setVisible(m_bUserPreset);
    }
    for (QPushButton* button : {m_pMoveUpButton, m_pMoveDownButton}) {
        if (button)
            button->setVisible(false);
    }
    // Any unsaved-change state from the previous preset is cleared before the new one is loaded.
    SetReloadButtonEnabledState(false);
    if (m_pSaveButton)
        m_pSaveButton->setEnabled(false);
    m_pPostProcessing->SetSettingsPath(path);
    // A failed load is only recorded in m_bLoadFailed; title and favourite state are still filled
    // in.
    m_bLoadFailed = !m_pPostProcessing->FromSettings();
    // The favourites file is read on every call, so the button reflects changes made by other
    // tiles.
    m_pFavouriteButton->setChecked(IsInFavouritesList(path));
    SetFavouriteIcon();
    setTitle(m_pPostProcessing->GetDisplayNameWithCategory());
}

void HDRPresetGroupBox::UpdatePostProcessingInternal()
{
    // The host renders the preview from this tile's own settings object.
    Host().RenderTilePreview(m_pPostProcessing.get(), this);
}

void HDRPresetGroupBox::UpdateLabelPixmap()
{
    // CreatePixmap is called on the class, not on this tile's settings object; a null result
    // leaves the previous image in place rather than blanking the label.
    const QPixmap pixmap = CPostProcessing::CreatePixmap(false, true);
    if (!pixmap.isNull())
        m_pPreviewLabel->setPixmap(pixmap);
}

void HDRPresetGroupBox::ClearLabel()
{
    m_pPreviewLabel->clear();
}

void HDRPresetGroupBox::SetLabelHighlight(bool on)
{
    m_pPreviewLabel->SetChecked(on);
}

bool HDRPresetGroupBox::IsHighlighted() const
{
    return m_pPreviewLabel->IsChecked();
}

void HDRPresetGroupBox::HideAllButtons()
{
    for (QPushButton* button : {m_pFavouriteButton, m_pMoveUpButton, m_pMoveDownButton, m_pRenameButton,
                                m_pSearchTagButton, m_pResetButton, m_pCopyButton, m_pDeleteButton,
                                m_pSaveButton}) {
        if (button)
            button->hide();
    }
    m_pPreviewLabel->UpdateStyle(false);
}

void HDRPresetGroupBox::UpdateMoveButtons(bool up, bool down)
{
    if (m_pMoveUpButton)
        m_pMoveUpButton->setEnabled(up);
    if (m_pMoveDownButton)
        m_pMoveDownButton->setEnabled(down);
}

void HDRPresetGroupBox::SetReloadButtonEnabledState(bool enabled)
{
    m_pResetButton->setEnabled(enabled);
}

void HDRPresetGroupBox::SetFavouriteIcon()
{
    // The icon only follows the checked state when this is called, so call it after every change
    // to the button's check.
    m_pFavouriteButton->setIcon(NevkoThemeIcon(m_pFavouriteButton->isChecked()
                                                   ? QStringLiteral("PresetFavourite")
                                                   : QStringLiteral("PresetFavouriteUnselected")));
}

// ---- Favourites -----------------------------------------------------------------------

QString HDRPresetGroupBox::FavouritesPath()
{
    // One list serves all tiles; each line is one full settings path.
    return HDRCollapsible::UserFolder() + QStringLiteral("favourites.ini");
}

bool HDRPresetGroupBox::IsInFavouritesList(const QString& path)
{
    // Paths are compared exactly: two paths that differ only in letter case are two files.
    return ReadFavourites().contains(path);
}

bool HDRPresetGroupBox::HandleFavouritesList(bool add, const QString& path)
{
    // The whole file is read, changed and rewritten: adding a listed path or removing a missing
    // one still rewrites it. Lines a and b with b removed are written as a followed by a newline.
    QStringList lines = ReadFavourites();
    if (add) {
        if (!lines.contains(path))
            lines << path;
    } else {
        lines.removeAll(path);
    }
    QByteArray bytes;
    for (const QString& line : lines)
        bytes += line.toUtf8() + '\n';
    // The result is the save outcome only; favouriteClicked reverts its button on false, while
    // deleteClicked ignores it.
    return nevko::platform::SaveFileChecked(FavouritesPath(), bytes);
}

// ---- Slots ----------------------------------------------------------------------------

void HDRPresetGroupBox::labelClicked()
{
    emit labelClicked(this);
}

bool HDRPresetGroupBox::WriteOwnFile()
{
    // Writes the settings to this tile's own file; on failure the path is HTML-escaped so markup
    // characters in it cannot break the rich-text message.
    if (m_pPostProcessing->ToSettings(false))
        return true;
    Host().ShowMessage(this, tr("Voreinstellung speichern"),
                       tr("Die Voreinstellung konnte nicht gespeichert werden:") + QStringLiteral("<br/>") +
                           m_pPostProcessing->GetSettingsPath().toHtmlEscaped(),
                       true);
    return false;
}

void HDRPresetGroupBox::tagClicked()
{
    QString text;
    // Cancelling the dialog changes nothing.
    if (!Host().AskText(this, tr("Suchfilter setzen"),
                        tr("Vergeben Sie einen Suchfilter für diese Voreinstellung."),
                        m_pPostProcessing->GetTranslatedSearchTag(), &text))
        return;
    // The typed text becomes both the stored tag and the translated tag, so the field shows
    // exactly what was entered.
    m_pPostProcessing->SetSearchTag(text);
    m_pPostProcessing->SetTranslatedSearchTag(text);
    if (!WriteOwnFile())
        return;
    // saveClicked then turns the reset and save buttons off; the filter list is refreshed last so
    // it includes the new tag, and only if the presets dock exists.
    saveClicked();
    if (g_pHDRPresetsDockWidget)
        g_pHDRPresetsDockWidget->FillFilterTagComboBoxFromPresets();
}

void HDRPresetGroupBox::renameClicked()
{
    QString text;
    if (!Host().AskText(this, tr("Voreinstellung umbenennen"), tr("Vergeben sie einen neuen Namen:"),
                        m_pPostProcessing->GetDisplayName(), &text))
        return;
    // The rename is counted before the write, so it is counted even when the file cannot be
    // written; the title changes only after a successful write.
    CountStatistic(QStringLiteral("m_iPresetRenamed"), 1);
    Host().OnlineStatisticCallCounter(QStringLiteral("0607_PresetRenamed"));
    m_pPostProcessing->SetDisplayName(text);
    if (!WriteOwnFile())
        return;
    setTitle(m_pPostProcessing->GetDisplayNameWithCategory());
    saveClicked();
}

void HDRPresetGroupBox::reloadButtonClicked()
{
    reloadClicked(true, true);
    Host().OnlineStatisticCallCounter(QStringLiteral("0608_PresetToDefault"));
}

void HDRPresetGroupBox::reloadClicked(bool bForceUpdate, bool askforreload)
{
    // The question is asked only when the caller asks for it and the host has security questions
    // on; answering No leaves everything as it was.
    if (askforreload && Host().SecurityQuestions() &&
        !Host().AskYesNo(this, tr("Voreinstellung zurücksetzen"),
                         tr("Soll die Voreinstellung \"%1\" wirklich zurückgesetzt werden?")
                             .arg(m_pPostProcessing->GetDisplayName().toHtmlEscaped())))
        return;
    // Reloading from the file drops any unsaved changes in the settings object, and a failed load
    // is only recorded.
    m_bLoadFailed = !m_pPostProcessing->FromSettings();
    m_pPostProcessing->SetRecompute(bForceUpdate);
    SetReloadButtonEnabledState(false);
    if (m_pSaveButton)
        m_pSaveButton->setEnabled(false);
    // The signal lets the owner apply the reloaded preset, and the highlight marks this tile as
    // the selected one.
    emit labelClicked(this);
    SetLabelHighlight(true);
}

void HDRPresetGroupBox::saveClicked()
{
    if (!WriteOwnFile())
        return;
    SetReloadButtonEnabledState(false);
    if (m_pSaveButton)
        m_pSaveButton->setEnabled(false);
}

void HDRPresetGroupBox::favouriteClicked()
{
    // Qt has already toggled the button when clicked arrives, so its state is the favourite state
    // the user wants.
    const bool add = m_pFavouriteButton->isChecked();
    if (!HandleFavouritesList(add, m_pPostProcessing->GetSettingsPath())) {
        // The list is unchanged on the disk: so is the button.
        m_pFavouriteButton->setChecked(!add);
        Host().ShowMessage(this, tr("Favouriten"), tr("Die Favoritenliste konnte nicht gespeichert werden."),
                           true);
    }
    SetFavouriteIcon();
    // Emitted whether or not the list was saved.
    emit favouritePresetClicked(this);
}

void HDRPresetGroupBox::copyClicked()
{
    // Builds the proposed name, so that "Sunset" becomes "Sunset (Kopie)" with the translated
    // word.
    const QString proposal = m_pPostProcessing->GetDisplayName() + QStringLiteral(" (") + tr("Kopie") +
                             QStringLiteral(")");
    QString text;
    if (!Host().AskText(this, tr("Voreinstellung kopieren"), tr("Vergeben sie einen Namen:"), proposal, &text))
        return;
    CountStatistic(QStringLiteral("m_iPresetCreated"), 1);
    Host().OnlineStatisticCallCounter(QStringLiteral("0605_PresetCreated"));
    // Only the name is chosen here; the receiver of the signal makes the copy.
    emit copyPresetClicked(this, text);
}

void HDRPresetGroupBox::deleteClicked()
{
    if (Host().SecurityQuestions() &&
        !Host().AskYesNo(this, tr("Voreinstellung löschen"),
                         tr("Soll die Voreinstellung \"%1\" wirklich gelöscht werden?")
                             .arg(m_pPostProcessing->GetDisplayName().toHtmlEscaped())))
        return;
    // The favourites entry is removed first and its save result is not checked; removing the
    // preset itself is left to the receiver of deletePresetClicked.
    HandleFavouritesList(false, m_pPostProcessing->GetSettingsPath());
    CountStatistic(QStringLiteral("m_iPresetDeleted"), 1);
    Host().OnlineStatisticCallCounter(QStringLiteral("0606_PresetDeleted"));
    emit deletePresetClicked(this);
}

void HDRPresetGroupBox::moveUpClicked()
{
    // Counted on each click; the receiver of the signal does the reordering.
    CountStatistic(QStringLiteral("m_iPresetResorted"), 1);
    emit movePresetUpClicked(this);
}

void HDRPresetGroupBox::moveDownClicked()
{
    CountStatistic(QStringLiteral("m_iPresetResorted"), 1);
    emit movePresetDownClicked(this);
}
