#ifndef PREVIEW_H
#define PREVIEW_H

#include "platform/camera.h"

#include <QString>
#include <QWidget>

// Live picture of the close-up camera and capture of its stills into the
// capture file of the analysis folder (NOM_CAPTURE). The device is the last one named after
// the installation's camera (nomCameraInstallation), else the first one. Every announced still (the camera's own
// button, or a trigger) is emitted as boutonClicked(). Failures are logged
// and the sequence goes on; the user sees no message from here.
class Preview : public QWidget
{
    Q_OBJECT

public:
    explicit Preview(QWidget *parent = nullptr);
    ~Preview() override;

    // Opens a camera session and chooses the device.
    void startSession();
    // Opens the chosen device and shows its live picture at 0,0,640,480;
    // nothing when the preview is already shown.
    void startPreview();
    // Captures one still into the capture file; true when the file was
    // written. The earlier capture file is removed first, so that a failed
    // capture never leaves an older still in its place. Blocks 300 ms.
    bool capture();
    // Closes the device and the session.
    void stopSession();
    bool isPreviewShown() const { return m_previewShown; }

    Camera *camera() const { return m_camera; }

signals:
    void boutonClicked();

private:
    void selectDevice();

    Camera *m_camera;
    FiltreCliche *m_filtre;
    int m_deviceIndex = 0;
    OptionsCamera m_openOptions;
    bool m_previewShown = false;
    QString m_nomCamera;
};

#endif // PREVIEW_H
