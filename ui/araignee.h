#ifndef ARAIGNEE_H
#define ARAIGNEE_H

// Radar chart of the five results of a consultation: one axis per measurement
// over three nested pentagon bands, each axis' point placed by the display
// word that the measurement recorded in the session state.

#include <QLabel>
#include <QPointF>
#include <QPolygon>
#include <QStringList>
#include <QVector>

class QPainter;

// Axes, in drawing order.
enum AxeRadar { AxeDensite = 1, AxeEpaisseur, AxeSensibilite, AxeSebum, AxePellicules };

// Bands, from the outside in: grade 1 (least favourable), 2, 3 (healthy).
enum BandeRadar { BandeExterieure, BandeMilieu, BandeInterieure };

// Vertices of a band, in axis order.
QPolygon polygoneBande(BandeRadar bande);

// Where the five axes meet.
QPoint centreRadar();

// The point of `axe` (1 to 5) for a display word. The axis' two words pass
// through the translator (context "Araignee") and are compared exactly; a
// word equal to neither takes the axis' last point. A null point for an axis
// out of range.
QPointF pointRadar(int axe, const QString &libelle);

// The five points for five display words in axis order (missing words count
// as empty).
QVector<QPointF> pointsRadar(const QStringList &libelles);

// The five display words of the session state, in axis order.
QStringList libellesSession();

class Araignee : public QLabel
{
    Q_OBJECT

public:
    explicit Araignee(QWidget *parent = nullptr);
    ~Araignee() override;

protected:
    void paintEvent(QPaintEvent *event) override;

private:
    void calculerPoints(QPainter &painter);

    QPointF m_points[5];
};

#endif // ARAIGNEE_H
