/*
 * Refuses tries by keeping an end time instead of running a timer: echec counts and sets that
 * time, secondesRestantes compares it with the clock, and reussite clears both.
 */
#include "app/essaiscode.h"

#include <algorithm>
#include <chrono>

namespace {

qint64 horlogeMonotone()
{
    using namespace std::chrono;
    return duration_cast<milliseconds>(steady_clock::now().time_since_epoch()).count();
}

} // namespace

EssaisCode::EssaisCode(Horloge horloge)
    : m_horloge(horloge ? std::move(horloge) : Horloge(horlogeMonotone))
{
}

int EssaisCode::dureeBlocage(int echecs)
{
    if (echecs < ECHECS_AVANT_BLOCAGE)
        return 0;
    // doubling stops well before the shift could overflow
    const int doublements = std::min(echecs - ECHECS_AVANT_BLOCAGE, 16);
    // The third wrong code gives 30 s, the fourth 60 and the seventh 480; the eighth would give
    // 960 and is cut to 900.
    return std::min(PREMIER_BLOCAGE_S << doublements, BLOCAGE_MAX_S);
}

int EssaisCode::secondesRestantes() const
{
    if (!m_finBlocage)
        return 0;
    const qint64 reste = *m_finBlocage - m_horloge();
    // Rounding up keeps the block until its last millisecond: 1 ms left gives 1, 1001 ms give 2.
    return reste > 0 ? int((reste + 999) / 1000) : 0;
}

int EssaisCode::echec()
{
    // The count outlives an expired block, so the next wrong code waits longer.
    ++m_echecs;
    const int duree = dureeBlocage(m_echecs);
    if (duree > 0)
        m_finBlocage = m_horloge() + qint64(duree) * 1000;
    return duree;
}

void EssaisCode::reussite()
{
    m_echecs = 0;
    m_finBlocage.reset();
}

EssaisCode &EssaisCode::partage()
{
    static EssaisCode essais;
    return essais;
}
