#ifndef SEBOMETRIE_H
#define SEBOMETRIE_H

#include "consultation/ecrananalyse.h"

namespace Ui {
class sebometrie;
}

// Sebum: the share of shiny scalp that the analysis library measured on the photo.
class sebometrie : public EcranAnalyse
{
    Q_OBJECT

public:
    explicit sebometrie(QWidget *parent = nullptr);
    ~sebometrie() override;

private:
    Ui::sebometrie *ui;
};

#endif // SEBOMETRIE_H
