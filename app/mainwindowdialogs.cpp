#include "app/mainwindowdialogs.h"

#include <QFileDialog>

#include "app/hdrmainwindow.h"
#include "gui/kit/hdrdialogs.h"

QString CMainWindowDialogs::GetOpenFileName(QWidget* parent, const QString& caption, const QString& dir,
                                            const QString& filter)
{
    return QFileDialog::getOpenFileName(parent, caption, dir, filter);
}

QString CMainWindowDialogs::GetSaveFileName(QWidget* parent, const QString& caption, const QString& dir,
                                            const QString& filter)
{
    return QFileDialog::getSaveFileName(parent, caption, dir, filter);
}

bool CMainWindowDialogs::AskYesNo(QWidget* parent, const QString& title, const QString& text)
{
    HDRMessageBox box(parent, QMessageBox::Question, title, text, HDRMainWindow::tr("Ja"),
                      HDRMainWindow::tr("Nein"));
    box.setStyleSheet(QStringLiteral("QPushButton{min-width:50px; min-height: 20px}"));
    box.exec();
    return box.YesClicked();
}
