#ifndef CIRCLEPROGRESSBAR_H
#define CIRCLEPROGRESSBAR_H

#include <QProgressBar>

struct ModeleAnneau;

// Ring gauge showing the bar's value as a percentage; at least 400 x 400.
class CircleProgressBar : public QProgressBar
{
    Q_OBJECT

public:
    explicit CircleProgressBar(QWidget *parent = nullptr);
    ~CircleProgressBar() override;

protected:
    // The same gauge drawn after another model (colours and widths).
    CircleProgressBar(const ModeleAnneau &modele, QWidget *parent);

    void paintEvent(QPaintEvent *event) override;

private:
    const ModeleAnneau *m_modele;
};

#endif // CIRCLEPROGRESSBAR_H
