// The pixel rules of the geometry painter's shapes, as plain functions: where a shape's
// centre, radii and bounding box lie on the canvas, how a pointer position moves or sizes
// it, where the eight size handles sit and when they are offered, how far a handle reaches
// for the pointer, and the selection and pulse arithmetic of the canvas. The shape classes
// (gui/painters/geometryslot.h) and the canvas (gui/views/geometrylabel.h) call them; nothing here holds
// state, so every rule is testable without a window. Positions are canvas pixels; the
// image frame is the picture's rectangle on the canvas (right and bottom are its last
// column and row). Rounding is Helper::MathRound (halves away from zero). Any thread.
#pragma once

#include "kit/helpertypes.h"
#include "model/geometryshape.h"

#include <QPoint>
#include <QRect>

namespace GeometryRules
{

// A pointer reaches a shape's centre within this truncated distance.
inline constexpr int kCENTER_REACH = 30;
// The frame around the picture in which centre hits and handle hovers count.
inline constexpr int kFRAME_MARGIN = 6;
// A handle drag never makes a radius smaller than this.
inline constexpr int kRADIUS_FLOOR = 11;
// Handle reach: half the nearest constraining distance minus 1, kept in [min, max].
inline constexpr int kHIT_DISTANCE_MIN = 10;
inline constexpr int kHIT_DISTANCE_MAX = 30;
// A handle needs this much room from the centre (more where the box meets the picture's
// edge); side middles appear only on boxes reaching further than kSIDE_MIDDLE_REACH.
inline constexpr int kHANDLE_ROOM = 10;
inline constexpr int kHANDLE_ROOM_AT_EDGE = 22;
inline constexpr int kSIDE_MIDDLE_REACH = 42;
// One pulse of an idle centre in milliseconds.
inline constexpr float fBLINK_PERIOD = 2000.0f;
// Slot numbers: none, and the count.
inline constexpr unsigned kNO_SLOT = 0xFFFFFFFFu;

// Handle alignment bits; corners combine two.
enum EAlignment : unsigned
{
    eLEFT = 1,
    eTOP = 2,
    eRIGHT = 4,
    eBOTTOM = 8
};

// The centre: round(fCenterX W) + L clamped into [L, R], likewise in y; (0, 0) on an empty
// image frame.
QPoint Center(const SGeometryData& data, const Helper::SRangedRect<int>& imageFrame);
// The radii: round(fRadiusX W) clamped into [0, W], likewise in y; (0, 0) on an empty frame.
QPoint Radius(const SGeometryData& data, const Helper::SRangedRect<int>& imageFrame);
// The bounding box centre -/+ radius, each edge clamped into the image frame (whose ranges
// it takes), so a shape reaching beyond the picture ends at its edge.
Helper::SRangedRect<int> Dimension(const SGeometryData& data, const Helper::SRangedRect<int>& imageFrame);
// The centre from a canvas position, relative to the image frame and clamped to [0, 1];
// nothing on an empty frame.
void SetPos(SGeometryData* data, const QPoint& pos, const Helper::SRangedRect<int>& imageFrame);
// The radii from pixels, relative to the frame's width and height, never below 0 and at
// most 1; nothing on an empty frame.
void SetRadius(SGeometryData* data, const QPoint& radius, const Helper::SRangedRect<int>& imageFrame);

// The distance of two points computed in float and truncated to an integer.
int TruncatedDistance(const QPoint& a, const QPoint& b);
// Whether a pointer at pos reaches the centre (truncated distance at most kCENTER_REACH).
bool ReachesCenter(const QPoint& pos, const QPoint& center);
// A rectangle's edges as the inclusive QRect the hit tests use (valid when right >= left
// and bottom >= top).
QRect Inclusive(const Helper::SRangedRect<int>& rect);
// The inclusive rectangle is valid and holds p, edges included.
bool ContainsInclusive(const QRect& rect, const QPoint& p);

// Places the handle of the alignment on the bounding box (inclusive) with the picture's
// image frame (inclusive) and the centre; returns whether it is offered. Corners and side
// bits take the box's edge and need kHANDLE_ROOM from the centre (kHANDLE_ROOM_AT_EDGE where
// that edge lies on the picture's edge); an axis without a bit takes the centre and needs
// the box to reach more than kSIDE_MIDDLE_REACH from it on one side. Invalid rectangles
// offer nothing.
bool PlaceHandle(unsigned alignment, const QRect& box, const QRect& image, const QPoint& center, QPoint* pos);
// Narrows current by the distance of p and q along the axis that a and b share: the x
// distance when both have the same top/bottom bits, else the y distance when both have the
// same left/right bits, else current unchanged; never below 0. The centre has alignment 0.
int MinDistance(int current, unsigned a, unsigned b, const QPoint& p, const QPoint& q);
// A handle's reach from the nearest constraining distance: distance / 2 - 1 within
// [kHIT_DISTANCE_MIN, kHIT_DISTANCE_MAX]; kHIT_DISTANCE_MAX without a constraint.
int HitDistance(int minimumDistance);
// The radii a handle dragged to p gives a shape centred at center: each side bit sets its
// axis to the distance from the centre toward that side, at least kRADIUS_FLOOR; an axis
// without a bit keeps its current radius.
QPoint DragRadius(unsigned alignment, const QPoint& center, const QPoint& p, const QPoint& current);

// The pulse phase after ms more milliseconds, wrapped into [0, fBLINK_PERIOD).
float AdvanceBlinkPhase(float phase, float ms);
// The slot that "select next" (next true) or "select previous" picks: the selected slot
// +/- 1 in unsigned arithmetic (kNO_SLOT counts as one below slot 0), wrapped to 0 (next)
// or to the highest slot in use (previous) past the highest slot in use.
unsigned OtherSlot(unsigned selected, unsigned highestUsed, bool next);

}  // namespace GeometryRules
