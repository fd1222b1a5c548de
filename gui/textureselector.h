// The texture picker. For now an empty dialog; the texture thumbnails arrive with the
// picker's own work. GUI thread only.
#pragma once

#include <QDialog>

class CTextureSelector : public QDialog
{
    Q_OBJECT
public:
    explicit CTextureSelector(QWidget* parent = nullptr);
};
