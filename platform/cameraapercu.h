#ifndef CAMERAAPERCU_H
#define CAMERAAPERCU_H

#include <QImage>
#include <QWidget>

// The live picture of a camera: paints the last frame it was given over its
// whole area (black before the first).
class ApercuCamera : public QWidget
{
    Q_OBJECT

public:
    explicit ApercuCamera(QWidget *parent = nullptr);

    QImage image() const { return m_image; }

public slots:
    void afficherImage(const QImage &image);

protected:
    void paintEvent(QPaintEvent *event) override;

private:
    QImage m_image;
};

#endif // CAMERAAPERCU_H
