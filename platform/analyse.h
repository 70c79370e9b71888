#ifndef PLATFORM_ANALYSE_H
#define PLATFORM_ANALYSE_H

// Scalp photo analysis: the two entry points of the analysis library, in a
// version of our own. A backend that binds the real library only has to
// provide these two functions.
//
// Both take paths as 8-bit strings in the local encoding. They read the photo
// at `photo` (any format Qt reads; BMP from the camera), measure the share of
// the visible scalp (hair left out) that shows the condition, write the photo
// with the detected pixels tinted to `sortie` as a BMP file (replacing any
// file there) and return that share as a whole percentage, rounded half up. A
// photo with no visible scalp (all hair, all dark) gives 0. They return -1
// when the photo cannot be read, is (or its header claims to be) larger than
// 4096 x 2048 pixels (8.4 megapixels; the camera's stills are far smaller), or
// the output image cannot be written, and then leave no file at `sortie` (an
// earlier result there is removed, so that it is not shown as this one).
//
// How a pixel is judged, against the skin around it rather than fixed levels:
// - the skin is the hue that lies under the others: across the edge of a film
//   or a flake the colour moves towards the film's yellow or the flakes'
//   white, and both sides share the light, so the side it moves from is what
//   lies under (towards the flakes, red does not fall: the paler patches of a
//   blotchy skin move towards white too, but lose red). The hue most often on
//   that side, and hardly ever on the other, is the skin, unless a well voted
//   hue lies under it in the film's direction (a dense film under flakes):
//   that one is the skin; so is a compact one under it towards the flakes'
//   white when, across their edges, it is brighter in every channel by more
//   than noise (the thin edges of flakes over the skin: a paler patch gives up
//   red). A hue mostly outside patches of its own (strands) is never taken
//   from the votes; with no other voted, one with a fifth of its samples in
//   such patches is (film and flakes leave the skin small patches). Near-white
//   hues nearly as bright as the flakes are the flakes and never the skin when
//   a darker hue with a fair compact area lies under them (on a bare very pale
//   scalp the brightest hue is the skin, and with no such flakes the edges are
//   read against the flakes' usual white, not the brightest samples' hue);
//   such a hue must also be brighter than the hues beside it across its edges
//   (opaque white), where the paler patches of a blotchy very pale skin are no
//   brighter than its redder ones. A less common near-white hue about as
//   bright as flakes over a fair part of the photo (in one hue or several) is
//   more of them, never the skin, and so is a commoner one at least as bright
//   and as white as them; so is one at least 9/10 as bright beside a clearly
//   darker compact hue it is no film over, and any near-white hue hardly
//   redder than green (no skin is). With no such edge (or too few votes to
//   tell: fewer than one for 1000 samples), the most common other hue; with
//   few (under one for 50), the most common one too when it is the voted one a
//   little paler and hardly brighter (the redder patches of a blotchy pale
//   skin gather the votes), unless near-white hues 5 to 10 % above it are
//   together commoner (then it is the thin fringes of dense flakes over the
//   skin), or it is brighter than the voted one in every channel, red too,
//   across their edges (flakes' fringes add light, a paler patch gives up
//   red), unless it is a near-white hue no brighter than its neighbours; with
//   more votes too when the voted hue's red is at the camera's top on a
//   quarter of its samples and the commonest has votes of its own and is not
//   near white (a paler patch's fall of red cannot show there, and its edges
//   vote as flakes'); and the most common hue set aside as about the flakes'
//   level, when commoner than the voted one, its paler version so and no
//   redder across their edges (flakes add light in every channel), unless the
//   voted hue's red is at the camera's top. A hue that is another compact one
//   moved clearly towards the film (any film colour and white balance;
//   greener, no bluer) is that film, never the skin, whatever the votes, even
//   over a very pale skin near the flakes' white, unless that one is brighter
//   by the flakes' margin and nearer their white than the film's hue: flakes'
//   fringes over the skin (under a hue with no votes for it, a shorter move
//   towards the film will do when it loses blue as a film does: a film moves a
//   pale skin less; where film leaves almost no skin bare, a less compact hue
//   under it counts too when it is clearly bluer: the film's yellow takes blue
//   away (or, with the film clearly brighter than that hue, when the film over
//   it is 1.1 times as bright: a darker skin about as blue as the film loses
//   little blue to it, but the film brightens it more than a paler patch of it
//   is brighter); so does one too rare to be a candidate (clearly bluer), at
//   least 1 sample in 1000, darker than the film or off the line from the film
//   to the flakes' white and clearly less blue than that white; a near-white
//   hue so chosen, with a compact hue a film over it, gives way to a darker
//   hue under both that film and it, when near-white hues cover an eighth of
//   the photo, unless that one lies over others at its edges more often than
//   under them; where film leaves the skin only small holes too varied in hue
//   to make a hue of their own, the fullest hue of the compact samples the
//   chosen one is a film over, at least 1 in 1000, bluer and no more than 1.1
//   times as bright as it in the cells around (flakes are brighter; a darker
//   sample's hue is noisier, so its patch may spread more), when the chosen
//   hue lies over others at its edges or that one under others, and again
//   under it: a thinner film lies between). Strands are left out. Its colour
//   is then kept on cells of 32 x 32 pixels from the bare skin of each cell
//   (first estimated from the brighter half of the cell's samples of its hue,
//   without those towards the film's hue, unless clearly darker, where the
//   film is clearly brighter than the skin: a film over a redder patch comes
//   back near the skin's hue, brighter; with dense flakes whose white lies
//   within twice the hue's radius of it, without those clearly nearer that
//   white, their fringes, unless fewer than 3 others are left; samples well
//   below a first estimate drawn up by film or flakes included, further below
//   under dense flakes; where they cover most of a cell, the half of those
//   samples moved least towards them; among dense flakes, or where an eighth
//   of the cells or more read so (dense film), a cell whose skin reads as the
//   skin hue moved towards the film takes that hue back at its own level; with
//   film on a quarter and flakes on an eighth of the photo, a cell at least
//   half covered whose skin reads as the skin hue moved towards the flakes'
//   white keeps only the skin hue's part of its colour, the rest being the
//   flakes' colour, and that part at full share (the flakes' share hid as much
//   of the skin) but no brighter than the cell's colour (flakes only brighten
//   the skin): it took the thin edges of flakes for skin; with flakes on an
//   eighth of the photo (or dense flakes found by their own hue: cells that
//   took them for skin do not count them), a cell that hardly shows the
//   photo's skin hue, whose skin lies towards the flakes' white and is
//   brighter (in no channel darker) than the skin of the cells near it that
//   show that hue, took flakes for skin and takes its neighbours'; where an
//   eighth of the cells show that hue, a cell that hardly shows it and whose
//   skin is a twentieth darker than theirs took strands or pores of that hue
//   for skin and takes theirs too, unless film covers a quarter of it: a film
//   darkens a pale skin a little, and flakes there may lie on it), so
//   vignetting, exposure and blotches follow.
// - each pixel (3 x 3 mean) is split, as a change from that skin, into a move
//   towards a translucent yellow film and a move towards a white flake (both
//   under the cell's light, never so dim that the flakes would not be brighter
//   than the skin; dense flakes clearly brighter than the skin, with cores
//   above their mean, give their own level for the flakes' colour, as a dim
//   exposure makes them greyer, and for the film's, which it dims alike, and
//   their own hue when it is clearly nearer white than the skin, as a warm
//   light makes them cream; where all the flakes' hues together cover a
//   quarter of the photo, dim flakes only brighter than the skin do too, and
//   flakes of several hues dense only together give theirs for the split of
//   the pixels); the two fractions are what the thresholds are compared with;
//   a pixel over both thresholds is what it moves towards more (on a skin
//   close to the film's yellow, where a small change is a large film fraction,
//   the fractions are weighed by the length of the two moves, the film's taken
//   2.5 times), but a flake when its blue rises on its green more than halfway
//   from the film's bluest yellow to white (no film does, even under a flake's
//   thin edge). A pixel whose blue gains less than its red is no flake (flakes
//   are whiter than any skin), unless film covers a quarter of its cell and
//   the pixel hides at least 40 % of that film (film fraction under 0.6 of the
//   film's median there) and loses less blue against red than half of what the
//   film does (a flake on film keeps some of its yellow), or its blue over red
//   comes at least halfway from the film's median there to the flakes' own (it
//   hides most of the film), nor one whose red falls by more than noise
//   (flakes reflect more red than the skin: a paler patch of it); one whose
//   green share falls is no film (a film is greener than any skin), nor,
//   outside cells a quarter under film, one whose red moves towards the
//   film's by less than half its film fraction (a yellower patch of a blotchy
//   skin). A pixel off both lines (darker, redder, ...) is hair, and so is
//   one moved well away from the flakes (flake fraction under -0.24, as long
//   a move under dim flakes: darker than the skin), unless its red is no
//   lower than the skin's (to within noise): a film's gloss keeps the skin's
//   red, a strand takes some away (over a very pale skin a film darkens green
//   and blue well past that floor).
// - shape: film and flake candidates that a 7 x 7 square does not fit in
//   (strands, glints along a shaft: long and thin) are hair; compact patches
//   are kept whole. A pale strand crossing flakes or film looks like them, so
//   a long thin piece of those candidates is followed straight on from its
//   ends, with its width, through the kept patches: that is hair too.
// Tint: each detected pixel is averaged half and half with the measurement's
// colour (sebum #e6695c, dandruff #3d5eab); other pixels are kept as they are.
//
// Sebum then Squame on the same photo share one analysis: the last one is kept
// with the decoded picture and both thresholds, and reused only for the same
// pixels and thresholds (a photo replaced at the same path is analysed
// afresh). Both may be called from any thread.

// Sebum: translucent yellowish film over the visible scalp. `seuil` is the
// film fraction a pixel needs, in 1/900 (default 90: 0.1). A higher value
// counts only thicker films and misses faint ones (at 180 the synthetic
// scenes of the tests read 1.1 points lower on average); a lower value counts
// fainter films, and near 0 any yellowish tinge of the skin. Bounded to 1 to
// 1000.
int Sebum(const char *photo, int seuil, const char *sortie);

// Dandruff: compact whitish flakes over the visible scalp. `seuil` is the
// flake fraction a pixel needs, in 1/490 (default 128: 0.26). A higher value
// counts only bright, opaque flakes and misses thin or shaded ones (at 250
// the synthetic scenes read 3.1 points lower on average); a lower value counts
// fainter ones, and then glossy film and pale patches of skin start to count
// (at 60 they read 1.7 points higher). Bounded to 1 to 1000.
int Squame(const char *photo, int seuil, const char *sortie);

#endif // PLATFORM_ANALYSE_H
