#ifndef IMAGEWIDGET_H
#define IMAGEWIDGET_H

// Shows the first photo of a folder and lets the fingers move it (pan) and
// turn it (pinch); it never zooms.

#include <QImage>
#include <QPointF>
#include <QStringList>
#include <QWidget>

class QGestureEvent;
class QMessageBox;
class QPanGesture;
class QPinchGesture;

// What the viewer makes of a command line.
struct ArgumentsImageWidget
{
    bool pan = true;   // false on "no-pan"
    bool pinch = true; // false on "no-pinch"
    // One help box per entry, in order: its message, empty for a plain help request.
    QStringList boitesAide;
    QString texteAide; // the parser's help text
};

// Sets the application version, name and display name the viewer's help shows.
void preparerApplicationImageWidget();

// Parses a command line (program name first, as QCoreApplication::arguments()).
ArgumentsImageWidget lireArgumentsImageWidget(const QStringList &arguments);

// Rich text of a help box; `message` may be empty.
QString texteBoiteAide(const QString &message, const QString &aide);

// A help box, not shown; the caller owns it.
QMessageBox *creerBoiteAide(const QString &message, const QString &aide);

// Names of the readable .bmp, .png and .jpg files of a folder, in name order.
QStringList listerImages(const QString &dossier);

// Reads an image by its content; null (and a warning) when it cannot. Images
// beyond 2000 pixels either way are reduced to fit 2000 x 2000.
QImage lireImage(const QString &chemin);

class ImageWidget : public QWidget
{
    Q_OBJECT

public:
    // Takes its switches from the application's arguments.
    explicit ImageWidget(QWidget *parent = nullptr);
    // Takes its switches from `arguments` instead.
    ImageWidget(const QStringList &arguments, QWidget *parent);
    ~ImageWidget() override;

    void openDirectory(const QString &path);

    QString dossier() const { return m_dossier; }
    QStringList fichiers() const { return m_fichiers; }
    QImage image() const { return m_image; }
    QPointF decalage() const { return QPointF(m_decalageX, m_decalageY); }
    qreal rotation() const { return m_rotation; }

protected:
    bool event(QEvent *event) override;
    void mouseDoubleClickEvent(QMouseEvent *event) override;
    void paintEvent(QPaintEvent *event) override;
    void resizeEvent(QResizeEvent *event) override;

private:
    void appliquerArguments(const QStringList &arguments);
    bool gestureEvent(QGestureEvent *event);
    void panTriggered(QPanGesture *gesture);
    void pinchTriggered(QPinchGesture *gesture);

    QString m_dossier;
    QStringList m_fichiers;
    QImage m_image;
    qreal m_decalageX = 0;
    qreal m_decalageY = 0;
    qreal m_rotation = 0;
};

#endif // IMAGEWIDGET_H
