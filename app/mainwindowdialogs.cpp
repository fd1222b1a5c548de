/*
 * Answers the main window's dialog interface with the program's real dialogs. File choices call
 * the QFileDialog statics, except opening several files, which goes through a
 * CFrameStackingDialogs built for the call, as do the stack-mode question and errors. Questions
 * and notices build an HDRMessageBox or QMessageBox on the stack, set a style sheet, run it
 * modally with exec and read the clicked button once it closes. No state is kept between calls;
 * only AskChoice reads the global main window pointer.
 */
#include "app/mainwindowdialogs.h"

#include <QFileDialog>

#include "app/hdrmainwindow.h"
#include "gui/commands/framestacking.h"
#include "gui/kit/hdrdialogs.h"

QString CMainWindowDialogs::GetOpenFileName(QWidget* parent, const QString& caption, const QString& dir,
                                            const QString& filter)
{
    return QFileDialog::getOpenFileName(parent, caption, dir, filter);
}

QStringList CMainWindowDialogs::GetOpenFileNames(QWidget* parent, const QString& caption,
                                                 const QString& dir, const QString& filter)
{
    return CFrameStackingDialogs(parent).AskOpenFiles(caption, dir, filter);
}

QString CMainWindowDialogs::GetSaveFileName(QWidget* parent, const QString& caption, const QString& dir,
                                            const QString& filter, const QString& selectedFilter)
{
    // getSaveFileName takes the filter as a pointer it may write to, so the const parameter is
    // copied. An empty one passes null, so the dialog starts on its first filter. Whatever the
    // dialog writes back is dropped.
    QString selected = selectedFilter;
    return QFileDialog::getSaveFileName(parent, caption, dir, filter,
                                        selected.isEmpty() ? nullptr : &selected);
}

bool CMainWindowDialogs::AskYesNo(QWidget* parent, const QString& title, const QString& text,
                                  bool yesIsDefault)
{
    // Both labels are translated in HDRMainWindow's context, so their translations are looked up
    // there.
    HDRMessageBox box(parent, QMessageBox::Question, title, text, HDRMainWindow::tr("Ja"),
                      HDRMainWindow::tr("Nein"));
    if (yesIsDefault)
        box.SetYesIsStandardButton();
    box.setStyleSheet(QStringLiteral("QPushButton{min-width:50px; min-height: 20px}"));
    box.exec();
    return box.YesClicked();
}

int CMainWindowDialogs::AskStackMode(QWidget* parent)
{
    return CFrameStackingDialogs(parent).AskStackMode();
}

void CMainWindowDialogs::ShowError(QWidget* parent, const QString& title, const QString& text)
{
    CFrameStackingDialogs(parent).ShowError(title, text);
}

void CMainWindowDialogs::ShowInformation(QWidget* parent, const QString& title, const QString& text)
{
    // With no text for the first button and "Ok" for the second, this is the same one-button form
    // that ShowNotice builds with its closeText.
    HDRMessageBox box(parent, QMessageBox::Information, title, text, QString(),
                      QStringLiteral("Ok"));
    box.setStyleSheet(QStringLiteral("QPushButton {min-width:60px; min-height: 25px}"));
    box.exec();
}

QStringList CMainWindowDialogs::GetOpenImageFiles(QWidget* parent, const QString& caption, const QString& dir,
                                                  const QString& filter, QString* selectedFilter,
                                                  bool multiple)
{
    if (multiple)
        return QFileDialog::getOpenFileNames(parent, caption, dir, filter, selectedFilter);
    const QString file = QFileDialog::getOpenFileName(parent, caption, dir, filter, selectedFilter);
    // getOpenFileName gives an empty string on cancel, and wrapping that would give a list holding
    // one empty name. So cancel maps to an empty list, as it does with several files.
    return file.isEmpty() ? QStringList() : QStringList{file};
}

void CMainWindowDialogs::ShowNotice(QWidget* parent, int icon, const QString& title, const QString& text,
                                    const QString& closeText, const QString& styleSheet)
{
    // icon must hold a QMessageBox::Icon value; the cast does no check.
    HDRMessageBox box(parent, static_cast<QMessageBox::Icon>(icon), title, text, QString(), closeText);
    box.setStyleSheet(styleSheet);
    box.exec();
}

QString CMainWindowDialogs::GetExistingDirectory(QWidget* parent, const QString& caption, const QString& dir)
{
    return QFileDialog::getExistingDirectory(parent, caption, dir, QFileDialog::ShowDirsOnly);
}

void CMainWindowDialogs::ShowTextNotice(QWidget* parent, int icon, const QString& title, const QString& text,
                                        const QString& closeText, const QString& styleSheet)
{
    // The text is kept out of the constructor and set once the format is plain, so characters such
    // as "<" show as typed.
    HDRMessageBox box(parent, static_cast<QMessageBox::Icon>(icon), title, QString(), QString(), closeText);
    box.setTextFormat(Qt::PlainText);
    box.setText(text);
    box.setStyleSheet(styleSheet);
    box.exec();
}

int CMainWindowDialogs::AskChoice(QWidget* parent, const QString& text, const QString& informative,
                                  const QStringList& actions, const QString& cancelText,
                                  const QString& styleSheet)
{
    QMessageBox box(parent);
    box.setIcon(QMessageBox::Question);
    box.setText(text);
    box.setInformativeText(informative);
    // Only action buttons go in here, in the order of actions, so a button's index in this list is
    // its action's index.
    QList<QAbstractButton*> buttons;
    for (const QString& action : actions)
        buttons << box.addButton(action, QMessageBox::ActionRole);
    QPushButton* cancel = box.addButton(cancelText, QMessageBox::RejectRole);
    // Without the global window pointer, the cancel button gets only the style sheet set below.
    if (g_pHDRMainWindow)
        g_pHDRMainWindow->SetButtonStyleCancel(cancel);
    box.setStyleSheet(styleSheet);
    box.exec();
    // indexOf gives -1 for any button not in the list, which covers the cancel button. For
    // example, actions {"Save","Discard"} with a click on Discard return 1.
    return static_cast<int>(buttons.indexOf(box.clickedButton()));
}
