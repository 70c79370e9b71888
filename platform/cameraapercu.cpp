/*
 * Keeps the newest frame and schedules a repaint, which stretches it over the widget.
 */
#include "platform/cameraapercu.h"

#include <QPainter>

ApercuCamera::ApercuCamera(QWidget *parent)
    : QWidget(parent)
{
    // paintEvent() covers the whole area, so Qt need not erase it first.
    setAttribute(Qt::WA_OpaquePaintEvent);
    setObjectName(QStringLiteral("apercuCamera"));
}

void ApercuCamera::afficherImage(const QImage &image)
{
    m_image = image;
    update();
}

void ApercuCamera::paintEvent(QPaintEvent *)
{
    QPainter peintre(this);
    if (m_image.isNull())
        peintre.fillRect(rect(), Qt::black);
    else
        peintre.drawImage(rect(), m_image);
}
