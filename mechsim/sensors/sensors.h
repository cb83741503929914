#pragma once
// Conversion of data-collector readings (volts) into the physical values of
// the named sensors.
#include "platform/vcl/ansistring.h"

namespace mechsim {

struct World;

// Calibration offsets, one per calibrated sensor, 0 at start.
enum SensorOffset {
  sensor_force,
  sensor_h_accel,
  sensor_v_accel,
  sensor_voltage,
  sensor_current,
  sensor_micro_current,
  sensor_temperature,
  sensor_air_pressure,
  sensor_magnetism,
  sensor_light,
  sensor_displacement,
  sensor_offset_count
};
// The offsets themselves are the world setting sensor_offsets (model/world.h).

// The value the line through (volts_a -> value_a) and (volts_b -> value_b)
// gives for the reading, all in single precision.
float sensor_line_value(float value_a, float volts_a, float value_b, float volts_b, float reading);

// The physical value of a reading for the sensor whose Chinese name is given
// bare or in double quotes; 0 for an unknown name.
long double convert_sensor_data(World& w, double reading, const AnsiString& name);

}  // namespace mechsim
