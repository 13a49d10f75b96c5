/*
 * Converts colours to and from hex text and builds, multiplies, inverts and takes apart affine
 * matrices. TRS and Decompose are a pair: the angles are recovered from the very matrix entries
 * that TRS fills, so a change of rotation order in one must be matched in the other. Inverse
 * relies on the bottom row being 0 0 0 1, which TRS writes and products of such matrices keep.
 */
#include "platform/engine/Math.h"

#include <algorithm>
#include <cstdio>

namespace eng {

namespace {
int HexDigit(char c) {
    if (c >= '0' && c <= '9') return c - '0';
    if (c >= 'a' && c <= 'f') return c - 'a' + 10;
    if (c >= 'A' && c <= 'F') return c - 'A' + 10;
    return -1;
}
}  // namespace

bool Color::FromHex(const char* text, Color& out) {
    if (!text) return false;
    if (*text == '#') ++text;
    int digits[8];
    int n = 0;
    // A ninth character is rejected inside the loop, before it could be stored past the end of
    // digits.
    for (; text[n] && n < 9; ++n) {
        if (n == 8) return false;
        digits[n] = HexDigit(text[n]);
        if (digits[n] < 0) return false;
    }
    if (n != 6 && n != 8) return false;
    // Joins two digits into a byte: "80" gives 8 * 16 + 0 = 128, and 128 / 255 is about 0.502.
    auto channel = [&](int i) { return static_cast<float>(digits[i] * 16 + digits[i + 1]) / 255.0f; };
    out = {channel(0), channel(2), channel(4), n == 8 ? channel(6) : 1.0f};
    return true;
}

void Color::ToHex(char* buffer9, bool withAlpha) const {
    // Clamping keeps each channel within two digits, so eight digits and the terminator fit the
    // nine bytes. 0.5 becomes 127.5, rounds to 128 and prints as "80".
    auto byte = [](float v) { return static_cast<unsigned>(std::lround(Clamp01(v) * 255.0f)); };
    if (withAlpha)
        std::snprintf(buffer9, 9, "%02x%02x%02x%02x", byte(r), byte(g), byte(b), byte(a));
    else
        std::snprintf(buffer9, 9, "%02x%02x%02x", byte(r), byte(g), byte(b));
}

Mat4 operator*(const Mat4& a, const Mat4& b) {
    Mat4 r;
    for (int c = 0; c < 4; ++c)
        for (int row = 0; row < 4; ++row) {
            float s = 0;
            // Element (row, column) sits at m[column * 4 + row], so the product applies b to a
            // point first and then a.
            for (int k = 0; k < 4; ++k) s += a.m[k * 4 + row] * b.m[c * 4 + k];
            r.m[c * 4 + row] = s;
        }
    return r;
}

Mat4 Mat4::TRS(Vec3 t, Vec3 e, Vec3 s) {
    constexpr float kDeg = 3.14159265358979323846f / 180.0f;
    const float cx = std::cos(e.x * kDeg), sx = std::sin(e.x * kDeg);
    const float cy = std::cos(e.y * kDeg), sy = std::sin(e.y * kDeg);
    const float cz = std::cos(e.z * kDeg), sz = std::sin(e.z * kDeg);
    // R = Ry * Rx * Rz (rotate about z first, then x, then y).
    const float r00 = cy * cz + sy * sx * sz, r01 = -cy * sz + sy * sx * cz, r02 = sy * cx;
    const float r10 = cx * sz, r11 = cx * cz, r12 = -sx;
    const float r20 = -sy * cz + cy * sx * sz, r21 = sy * sz + cy * sx * cz, r22 = cy * cx;
    Mat4 r;
    // Each rotation column is multiplied by one scale factor, which makes the scale act before the
    // turn.
    r.m[0] = r00 * s.x, r.m[1] = r10 * s.x, r.m[2] = r20 * s.x, r.m[3] = 0;
    r.m[4] = r01 * s.y, r.m[5] = r11 * s.y, r.m[6] = r21 * s.y, r.m[7] = 0;
    r.m[8] = r02 * s.z, r.m[9] = r12 * s.z, r.m[10] = r22 * s.z, r.m[11] = 0;
    r.m[12] = t.x, r.m[13] = t.y, r.m[14] = t.z, r.m[15] = 1;
    return r;
}

Vec3 Mat4::MultiplyPoint(Vec3 p) const {
    return {m[0] * p.x + m[4] * p.y + m[8] * p.z + m[12], m[1] * p.x + m[5] * p.y + m[9] * p.z + m[13],
            m[2] * p.x + m[6] * p.y + m[10] * p.z + m[14]};
}

// Leaves out the translation column, as suits directions and offsets.
Vec3 Mat4::MultiplyVector(Vec3 v) const {
    return {m[0] * v.x + m[4] * v.y + m[8] * v.z, m[1] * v.x + m[5] * v.y + m[9] * v.z,
            m[2] * v.x + m[6] * v.y + m[10] * v.z};
}

Mat4 Mat4::Inverse() const {
    // General affine inverse: invert the 3x3 part, then the translation.
    const float a = m[0], b = m[4], c = m[8], d = m[1], e = m[5], f = m[9], g = m[2], h = m[6], i = m[10];
    const float A = e * i - f * h, B = -(d * i - f * g), C = d * h - e * g;
    const float det = a * A + b * B + c * C;
    Mat4 r;
    // A matrix flattened by a zero scale has no inverse; the result is then the identity.
    if (det == 0) return r;
    const float inv = 1.0f / det;
    r.m[0] = A * inv, r.m[4] = -(b * i - c * h) * inv, r.m[8] = (b * f - c * e) * inv;
    r.m[1] = B * inv, r.m[5] = (a * i - c * g) * inv, r.m[9] = -(a * f - c * d) * inv;
    r.m[2] = C * inv, r.m[6] = -(a * h - b * g) * inv, r.m[10] = (a * e - b * d) * inv;
    // The 3x3 part of r must be filled by now: the inverse translation is the old one passed
    // through it and negated.
    const Vec3 t = r.MultiplyVector({m[12], m[13], m[14]});
    r.m[12] = -t.x, r.m[13] = -t.y, r.m[14] = -t.z;
    return r;
}

void Mat4::Decompose(Vec3& t, Vec3& e, Vec3& s) const {
    t = Translation();
    auto length = [](float x, float y, float z) { return std::sqrt(x * x + y * y + z * z); };
    s = {length(m[0], m[1], m[2]), length(m[4], m[5], m[6]), length(m[8], m[9], m[10])};
    const float det = m[0] * (m[5] * m[10] - m[9] * m[6]) - m[4] * (m[1] * m[10] - m[9] * m[2]) +
                      m[8] * (m[1] * m[6] - m[5] * m[2]);
    // Lengths lose the sign, so a mirror shows only in the determinant. A scale of (1, -1, 1)
    // comes back as (-1, 1, 1) with a half turn about z.
    if (det < 0) s.x = -s.x;
    auto r = [&](int row, int col) {
        const float sc = col == 0 ? s.x : (col == 1 ? s.y : s.z);
        return sc == 0 ? 0.0f : m[col * 4 + row] / sc;
    };
    constexpr float kRad = 180.0f / 3.14159265358979323846f;
    // Rounding can push the value slightly past 1, where asin would return NaN.
    const float sinX = std::clamp(-r(1, 2), -1.0f, 1.0f);
    e.x = std::asin(sinX) * kRad;
    if (std::fabs(sinX) < 0.99999f) {
        // Both entries carry the factor cos x, which is positive here and cancels in atan2; the z
        // angle works the same way.
        e.y = std::atan2(r(0, 2), r(2, 2)) * kRad;
        e.z = std::atan2(r(1, 0), r(1, 1)) * kRad;
    } else {  // looking straight along x: fold the y turn into z
        // With cos x near zero only the difference of the y and z turns can be recovered: angles
        // (90, 30, 0) come back as (90, 0, -30).
        e.y = 0;
        e.z = std::atan2(-r(0, 1), r(0, 0)) * kRad;
    }
}

}  // namespace eng
