#ifndef ESSAISCODE_H
#define ESSAISCODE_H

#include <QtGlobal>

#include <functional>
#include <optional>

// The wrong access codes typed in a row, and how long further tries are
// refused: 30 s from the third, doubling at each further one, at most 15 min.
// A right code starts the count again. Times are milliseconds of a monotonic
// clock, which tests replace.
class EssaisCode
{
public:
    using Horloge = std::function<qint64()>;

    static constexpr int ECHECS_AVANT_BLOCAGE = 3;
    static constexpr int PREMIER_BLOCAGE_S = 30;
    static constexpr int BLOCAGE_MAX_S = 15 * 60;

    // Counts from zero, on the steady clock unless horloge is given.
    explicit EssaisCode(Horloge horloge = {});

    // Seconds before a try is taken again, rounded up; 0 when it is taken now.
    int secondesRestantes() const;
    bool bloque() const { return secondesRestantes() > 0; }

    // A wrong code: returns the seconds for which tries are now refused (0
    // while fewer than three were wrong in a row). A try made while refused
    // is not a wrong code: the caller checks bloque() first.
    int echec();
    // A right code.
    void reussite();

    int echecsDeSuite() const { return m_echecs; }

    // Seconds refused after the given number of wrong codes in a row.
    static int dureeBlocage(int echecs);

    // The count of the running program, shared by every access-code overlay.
    static EssaisCode &partage();

private:
    Horloge m_horloge;
    int m_echecs = 0;
    std::optional<qint64> m_finBlocage;
};

#endif // ESSAISCODE_H
