#ifndef PELLICULES_H
#define PELLICULES_H

#include "consultation/ecrananalyse.h"

namespace Ui {
class Pellicules;
}

// Dandruff: the share of flaked scalp that the analysis library measured on the photo.
class Pellicules : public EcranAnalyse
{
    Q_OBJECT

public:
    explicit Pellicules(QWidget *parent = nullptr);
    ~Pellicules() override;

private:
    Ui::Pellicules *ui;
};

#endif // PELLICULES_H
