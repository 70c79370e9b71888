/*
 * Puts a finished consultation in place without going through the screens. The values go into the
 * session through its free setters, and the images go into files whose paths come from
 * cheminAnalyse. imagesResultat and couleurResultat share one index, which lets a test tell from
 * its colour which image it sees. clientConsulte chains the whole, and needs the test base open
 * first.
 */
#include "tests/common/consultationtest.h"

#include "app/cheminstravail.h"
#include "app/session.h"
#include "tests/common/basedonneestest.h"

#include <QImage>

const QStringList &imagesResultat()
{
    static const QStringList images { NOM_DENSITE, NOM_EPAISSEUR, NOM_SENSIBILITE, NOM_SEBUM,
                                      NOM_PELLICULE };
    return images;
}

QColor couleurResultat(int position)
{
    static const QColor couleurs[] = { QColor(200, 30, 30), QColor(30, 160, 30), QColor(30, 30, 200),
                                       QColor(200, 200, 30), QColor(160, 30, 160) };
    // position must be an index of imagesResultat(): 1 is NOM_EPAISSEUR, painted green (30, 160,
    // 30).
    return couleurs[position];
}

void remplirConsultation()
{
    setPrenom("Alice");
    setNom("Martin");
    setValeurDensite(185);
    setValeurEpaisseur(63);
    setLibelleSensibilite("ROUGEURS");
    setTexteAnalyse1("   Densité capillaire moyenne");
    setTexteAnalyse2("   Cheveux normaux");
    setTexteAnalyse3("   Cuir chevelu sensible");
    setTexteAnalyse4("   Cuir chevelu gras");
    setTexteAnalyse5("   Cuir chevelu sain");
    setGammeReco1(1);
    setGammeReco2(3);
    // Two products with six steps each make twelve calls. The list works because the setters share
    // one signature; one with another signature would not compile here.
    for (auto set : { setProduit1Vm0, setProduit1Vm1, setProduit1Vm2, setProduit1Vm3,
                      setProduit1Vm41, setProduit1Vm42, setProduit2Vm0, setProduit2Vm1,
                      setProduit2Vm2, setProduit2Vm3, setProduit2Vm41, setProduit2Vm42 })
        set(true);
}

void ecrireImagesConsultation(const QSize &taille)
{
    for (int i = 0; i < imagesResultat().size(); ++i) {
        QImage image(taille, QImage::Format_RGB32);
        image.fill(couleurResultat(i));
        image.save(cheminAnalyse(imagesResultat().at(i)));
    }
    QImage radar(488, 490, QImage::Format_RGB32);
    radar.fill(Qt::white);
    QImage jauge(400, 400, QImage::Format_RGB32);
    jauge.fill(Qt::white);
    // as the result and analysis screens record their snapshots
    setAraigneeEcrite(radar.save(cheminAnalyse(NOM_ARAIGNEE)));
    // The flag takes the result of save(), so an image that could not be written is recorded as
    // not written.
    setBarSebumEcrite(jauge.save(cheminAnalyse(NOM_BAR_SEBUM)));
    setBarPelliculeEcrite(jauge.save(cheminAnalyse(NOM_BAR_PELLICULE)));
}

int clientConsulte()
{
    const int id = ajouterClient(QStringLiteral("Martin"), QStringLiteral("Alice"));
    setIdClient(QString::number(id));
    remplirConsultation();
    ecrireImagesConsultation();
    return id;
}
