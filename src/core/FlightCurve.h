// The curve every flight of a piece follows: a quadratic curve from where the piece starts, pulled
// toward a control point, to where it lands; t runs from 0 (start) to 1 (landed).
#pragma once

inline float flightCurve(float start, float control, float end, float t) {
    return start + 2.0f * t * (control - start) + t * t * (start - 2.0f * control + end);
}
