/*
 * Shows the first image of a folder and lets gestures shift and turn it. The constructor parses
 * the command line, runs a modal box for each message that results, then grabs the gestures left
 * enabled. openDirectory() loads the image, while event() routes gestures to the pan and pinch
 * handlers, which add to a stored offset and angle. paintEvent() draws from that state, so a
 * change to it has to be followed by update().
 */
#include "ui/imagewidget.h"

#include <QCommandLineParser>
#include <QCoreApplication>
#include <QDebug>
#include <QDir>
#include <QFileInfo>
#include <QGestureEvent>
#include <QGuiApplication>
#include <QImageReader>
#include <QLoggingCategory>
#include <QMessageBox>
#include <QPainter>

#include <memory>

// Qt keeps debug output off by default for categories beginning with "qt.", so the gesture traces
// need a logging rule; the warnings of lireImage() appear without one.
Q_LOGGING_CATEGORY(lcImageGestures, "qt.examples.imagegestures")

namespace {

const int TAILLE_MAXIMALE = 2000;

} // namespace

// These values belong to the whole application: each ImageWidget created replaces them, including
// the name from which QSettings and QStandardPaths derive default locations.
void preparerApplicationImageWidget()
{
    QCoreApplication::setApplicationVersion(QStringLiteral("5.9.2"));
    QCoreApplication::setApplicationName(QStringLiteral("imagegestures"));
    QGuiApplication::setApplicationDisplayName(QStringLiteral("Image Gestures Example"));
}

ArgumentsImageWidget lireArgumentsImageWidget(const QStringList &arguments)
{
    QCommandLineParser parser;
    const QCommandLineOption sansPan(QStringLiteral("no-pan"), QStringLiteral("Disable pan gesture"));
    const QCommandLineOption sansPinch(QStringLiteral("no-pinch"), QStringLiteral("Disable pinch gesture"));
    const QCommandLineOption sansSwipe(QStringLiteral("no-swipe"), QStringLiteral("Disable swipe gesture"));
    parser.addOption(sansPan);
    parser.addOption(sansPinch);
    parser.addOption(sansSwipe);
    const QCommandLineOption aide = parser.addHelpOption();
    parser.addPositionalArgument(QStringLiteral("Directory"), QStringLiteral("Directory to display"));
    parser.setApplicationDescription(
        QStringLiteral("Image Gestures Example") + QStringLiteral("\n\n")
        + QStringLiteral("Enable \"debug\" on the logging category \"qt.examples.imagegestures\" in order to\n"
                         "in order to obtain verbose information about Qt's gesture event processing,\n"
                         "for example by setting the environment variables QT_LOGGING_RULES to\n"
                         "qt.examples.imagegestures.debug=true\n"));

    ArgumentsImageWidget resultat;
    // parse() reports an error instead of ending the program as process() would. The tests that
    // follow are independent, so an unknown option together with a path that is not a folder gives
    // two boxes, in that order.
    if (!parser.parse(arguments))
        resultat.boitesAide << parser.errorText();
    if (parser.isSet(aide))
        resultat.boitesAide << QString();
    // Only the first positional argument is checked, and it is not opened; the folder to show
    // comes through openDirectory().
    const QStringList positionnels = parser.positionalArguments();
    if (!positionnels.isEmpty() && !QFileInfo(positionnels.constFirst()).isDir())
        resultat.boitesAide << QLatin1Char('"') + QDir::toNativeSeparators(positionnels.constFirst())
                + QStringLiteral("\" is not a directory.");
    resultat.pan = !parser.isSet(sansPan);
    resultat.pinch = !parser.isSet(sansPinch);
    resultat.texteAide = parser.helpText();
    return resultat;
}

// Both texts are escaped because they land in HTML, where a less-than sign in a path would start a
// tag. The pre element keeps the line breaks and columns of the help text.
QString texteBoiteAide(const QString &message, const QString &aide)
{
    QString texte = QStringLiteral("<html><head/><body>");
    if (!message.isEmpty())
        texte += QStringLiteral("<p>") + message.toHtmlEscaped() + QStringLiteral("</p>");
    texte += QStringLiteral("<pre>") + aide.toHtmlEscaped() + QStringLiteral("</pre></body></html>");
    return texte;
}

QMessageBox *creerBoiteAide(const QString &message, const QString &aide)
{
    auto *boite = new QMessageBox(message.isEmpty() ? QMessageBox::Information : QMessageBox::Warning,
                                  QGuiApplication::applicationDisplayName(), texteBoiteAide(message, aide),
                                  QMessageBox::Ok, nullptr, Qt::Dialog | Qt::MSWindowsFixedSizeDialogHint);
    boite->setTextInteractionFlags(Qt::TextBrowserInteraction);
    boite->setModal(true);
    return boite;
}

QStringList listerImages(const QString &dossier)
{
    // Name filters ignore case unless QDir::CaseSensitive is given, so PHOTO.JPG is listed, while
    // a .jpeg file is not. The entries are bare names, to which openDirectory() adds the folder.
    return QDir(dossier).entryList({ QStringLiteral("*.bmp"), QStringLiteral("*.png"), QStringLiteral("*.jpg") },
                                   QDir::Files | QDir::Readable, QDir::Name);
}

QImage lireImage(const QString &chemin)
{
    QImageReader lecteur(chemin);
    // The bytes decide the format, not the extension: a PNG file named .jpg still loads.
    lecteur.setDecideFormatFromContent(true);
    // Orientation metadata is not applied, so the pixels stay as stored in the file.
    lecteur.setAutoTransform(false);
    if (!lecteur.canRead()) {
        qCWarning(lcImageGestures).noquote() << QDir::toNativeSeparators(chemin) + QStringLiteral(": can't load image");
        return QImage();
    }
    QImage image;
    if (!lecteur.read(&image)) {
        qCWarning(lcImageGestures).noquote() << QDir::toNativeSeparators(chemin) + QStringLiteral(": corrupted image: ")
                + lecteur.errorString();
        return QImage();
    }
    // The longer side takes the limit and the ratio is kept: 4000 x 3000 becomes 2000 x 1500.
    // Smaller images are not enlarged.
    if (image.width() > TAILLE_MAXIMALE || image.height() > TAILLE_MAXIMALE)
        image = image.scaled(TAILLE_MAXIMALE, TAILLE_MAXIMALE, Qt::KeepAspectRatio, Qt::SmoothTransformation);
    return image;
}

ImageWidget::ImageWidget(QWidget *parent)
    : ImageWidget(QCoreApplication::arguments(), parent)
{
}

ImageWidget::ImageWidget(const QStringList &arguments, QWidget *parent)
    : QWidget(parent)
{
    setMinimumSize(QSize(100, 100));
    appliquerArguments(arguments);
}

ImageWidget::~ImageWidget() = default;

void ImageWidget::appliquerArguments(const QStringList &arguments)
{
    // Has to precede the boxes, which take their title from the display name set here.
    preparerApplicationImageWidget();
    const ArgumentsImageWidget lus = lireArgumentsImageWidget(arguments);
    for (const QString &message : lus.boitesAide) {
        // The box has no parent, so this pointer is what frees it. exec() waits for the user,
        // which means the constructor does not return until each box has been dismissed.
        std::unique_ptr<QMessageBox> boite(creerBoiteAide(message, lus.texteAide));
        boite->exec();
    }
    // A gesture that is not grabbed is not recognised for this widget, so the handlers need not
    // look at the switches.
    if (lus.pan)
        grabGesture(Qt::PanGesture);
    if (lus.pinch)
        grabGesture(Qt::PinchGesture);
}

void ImageWidget::openDirectory(const QString &path)
{
    m_dossier = path;
    m_fichiers = listerImages(path);
    // The folder and the list follow the new path in any case, but the image is replaced only when
    // the list has an entry. The offset and the angle are kept either way.
    if (!m_fichiers.isEmpty()) {
        const QString chemin = m_dossier + QLatin1Char('/') + m_fichiers.constFirst();
        qDebug() << 0 << m_fichiers << chemin;
        m_image = lireImage(chemin);
    }
    update();
}

bool ImageWidget::event(QEvent *event)
{
    if (event->type() == QEvent::Gesture)
        return gestureEvent(static_cast<QGestureEvent *>(event));
    return QWidget::event(event);
}

bool ImageWidget::gestureEvent(QGestureEvent *event)
{
    qCDebug(lcImageGestures) << "gestureEvent():" << event;
    // One event can carry both gestures, so the tests do not exclude each other.
    if (QGesture *pan = event->gesture(Qt::PanGesture))
        panTriggered(static_cast<QPanGesture *>(pan));
    if (QGesture *pinch = event->gesture(Qt::PinchGesture))
        pinchTriggered(static_cast<QPinchGesture *>(pinch));
    return true;
}

void ImageWidget::panTriggered(QPanGesture *gesture)
{
    switch (gesture->state()) {
    case Qt::GestureStarted:
    case Qt::GestureUpdated:
        setCursor(Qt::SizeAllCursor);
        break;
    default:
        setCursor(Qt::ArrowCursor);
    }
    // delta() is the movement since the previous step, hence the sums: steps of 10 and then 5
    // leave the offset at 15.
    const QPointF delta = gesture->delta();
    qCDebug(lcImageGestures) << "panTriggered():" << gesture;
    m_decalageX += delta.x();
    m_decalageY += delta.y();
    update();
}

void ImageWidget::pinchTriggered(QPinchGesture *gesture)
{
    if (gesture->changeFlags() & QPinchGesture::RotationAngleChanged) {
        // Only the difference from the previous step is added, so a new pinch continues from the
        // angle already reached: 20 degrees, then 15 more, make 35.
        const qreal ecart = gesture->rotationAngle() - gesture->lastRotationAngle();
        m_rotation += ecart;
        qCDebug(lcImageGestures) << "pinchTriggered(): rotate by" << ecart << "->" << m_rotation;
    }
    update();
}

// Empty so that QWidget's default, which handles a double click as a press, does not run.
void ImageWidget::mouseDoubleClickEvent(QMouseEvent *)
{
}

void ImageWidget::paintEvent(QPaintEvent *)
{
    QPainter painter(this);
    // The calls act on the image in reverse order: it is centred on the origin, turned about its
    // own centre, shifted by the pan, then moved to the middle of the widget. Rotating before the
    // pan shift would make the image drift along turned axes. In a 400 x 300 widget, an unmoved
    // 200 x 100 image has its corner at 200 - 100 = 100 and 150 - 50 = 100.
    painter.translate(width() / 2.0, height() / 2.0);
    painter.translate(m_decalageX, m_decalageY);
    painter.rotate(m_rotation);
    painter.translate(-m_image.width() / 2.0, -m_image.height() / 2.0);
    painter.drawImage(0, 0, m_image);
}

void ImageWidget::resizeEvent(QResizeEvent *)
{
    update();
}
