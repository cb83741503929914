/*
 * Turns a collector voltage into a physical value by choosing a formula from the sensor's name.
 * The formulas are a scaled distance from a middle voltage, a straight line through two
 * calibration points, a table of such lines for temperature, or a threshold. Most results then get
 * their calibration offset from the world, and some are held within a range.
 */
#include "mechsim/sensors/sensors.h"

#include "mechsim/model/world.h"

#include <algorithm>
#include <cstddef>
#include <string>

namespace mechsim {

// A new sensor in the enum has to be matched in SENSOR_COUNT, or the build stops here.
static_assert(sensor_offset_count == SENSOR_COUNT);

// Fits volts = s * value + c and solves it for the value. With 100 at 0.8 V and 700 at 4.7 V, s is
// 0.0065 and c is 0.15, so 2.75 V gives 400. The two values must differ, and so must the two
// voltages, since both differences end up as divisors.
float sensor_line_value(float value_a, float volts_a, float value_b, float volts_b, float reading) {
  const float s = static_cast<float>((volts_a - volts_b) / (value_a - value_b));
  const float c = static_cast<float>(volts_a - value_a * s);
  return (reading - c) / s;
}

namespace {

struct TemperatureNode {
  float celsius;
  float volts;
};

constexpr TemperatureNode temperature_nodes[] = {{-20, 0.2608f}, {-10, 0.6091f}, {0, 0.9859f},  {10, 1.3316f},
                                                 {20, 1.6764f},  {30, 2.0203f},  {40, 2.3633f}, {50, 2.7055f},
                                                 {60, 3.0459f},  {70, 3.3855f},  {80, 3.7242f}, {90, 4.062f},
                                                 {100, 4.3989f}, {110, 4.735f},  {120, 5.0693f}};
// Range tests compare with the node voltages in double precision.
constexpr double temperature_volts[] = {0.2608, 0.6091, 0.9859, 1.3316, 1.6764, 2.0203, 2.3633, 2.7055,
                                        3.0459, 3.3855, 3.7242, 4.062,  4.3989, 4.735,  5.0693};
constexpr std::size_t temperature_node_count = std::size(temperature_volts);

long double temperature_of(float v) {
  const double dv = v;
  // Readings outside the table give -20, the same as its lowest node; the caller still adds the
  // offset.
  if (dv < temperature_volts[0] || dv > temperature_volts[temperature_node_count - 1]) return -20.0L;
  // Finds the segment that holds the reading and stops at the last one, so n + 1 stays a valid
  // node. For 1.5 V, n is 3 (10 to 20 degrees) and the result is about 14.9.
  std::size_t n = 0;
  while (n + 2 < temperature_node_count && !(dv < temperature_volts[n + 1])) ++n;
  const TemperatureNode& a = temperature_nodes[n];
  const TemperatureNode& b = temperature_nodes[n + 1];
  return sensor_line_value(a.celsius, a.volts, b.celsius, b.volts, v);
}

// The offset is added before the limits apply, so calibration cannot push a result out of range:
// 20 with an offset of 0.5 stays 20 when high is 20.
long double limited(long double value, double offset, double low, double high) {
  const float sum = static_cast<float>(value + offset);
  return std::clamp<long double>(sum, low, high);
}

// The whole name has to match, so 微电流 is not taken for 电流.
bool names_sensor(const std::string& name, const char* sensor) {
  if (name == sensor) return true;
  return name.size() >= 2 && name.front() == '"' && name.back() == '"' && name.compare(1, name.size() - 2, sensor) == 0;
}

}  // namespace

long double convert_sensor_data(World& w, double reading, const AnsiString& sensor_name) {
  const float v = static_cast<float>(reading);
  const long double lv = v;
  const std::string& name = sensor_name.str();
  const double* off = w.sensor_offsets;
  if (names_sensor(name, "力")) return limited((lv - 2.5L) * 8, off[sensor_force], -20, 20);
  if (names_sensor(name, "水平加速度")) return limited((lv - 2.5L) * 9.82L * 0.5L, off[sensor_h_accel], -9.82, 9.82);
  // The extra 9.82 moves the zero: 2.5 V reads -9.82 and 3.5 V reads 0.
  if (names_sensor(name, "竖直加速度")) return limited((lv - 2.5L) * 9.82L - 9.82L, off[sensor_v_accel], -19.64, 9.82);
  if (names_sensor(name, "电压")) return limited((lv - 2.5L) * 24 * 0.2L, off[sensor_voltage], -10, 10);
  if (names_sensor(name, "电流")) return limited((lv - 2.5L) * 2, off[sensor_current], -3, 3);
  if (names_sensor(name, "微电流")) return limited((lv - 2.5L) * 40, off[sensor_micro_current], -100, 100);
  if (names_sensor(name, "温度")) return temperature_of(v) + off[sensor_temperature];
  if (names_sensor(name, "气压"))
    return static_cast<long double>(sensor_line_value(100, 0.8f, 700, 4.7f, v)) + off[sensor_air_pressure];
  if (names_sensor(name, "磁")) return (lv - 2.5L) * 0.4L * 15 + off[sensor_magnetism];
  // A switch with the two values 1 and 0, which takes no offset.
  if (names_sensor(name, "光电门")) return v >= 2.5f ? 1.0L : 0.0L;
  if (names_sensor(name, "位移传感器")) return lv * 0.2887L + 0.0184L + off[sensor_displacement];
  if (names_sensor(name, "光强传感器"))
    return static_cast<long double>(sensor_line_value(0, 0, 20, 4.95f, v)) + off[sensor_light];
  if (names_sensor(name, "声波传感器")) return (lv - 2.22L) * 100 * 0.4L;
  return 0.0L;
}

}  // namespace mechsim
