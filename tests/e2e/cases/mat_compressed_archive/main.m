% A week of sensor readings is archived in compressed MAT-files (save -v7 and
% save -z), read back, and corrected with the calibration that the lab saved
% with Octave: calib.mat (save -v7) and calib_text.gz (save -z, Octave's text).
function main
  readings = sensor_week(7, 3);
  stats = [mean(readings); std(readings); max(readings)];
  label = 'week 12';
  save -v7 archive.mat readings stats label
  save('archive_z.mat', 'readings', 'label', '-z')
  clear readings stats label
  load archive.mat
  printf('%s: %d readings\n', label, numel(readings));
  disp(stats)
  back = load('archive_z.mat');
  printf('gzipped copy equal: %d\n', isequal(back.readings, readings));
  load calib.mat gains offsets names
  corrected = readings .* gains + offsets;
  for k = 1:numel(names)
    printf('%-6s %8.3f\n', names{k}, mean(corrected(:, k)));
  end
  text = load('calib_text.gz');
  printf('text calibration: %s, gains %s\n', text.unit, mat2str(text.gains));
end

function r = sensor_week(days, sensors)
  r = zeros(days, sensors);
  for d = 1:days
    for s = 1:sensors
      r(d, s) = 20 + 2 * sin(d / 2 + s) + 0.1 * mod(d * s, 5);
    end
  end
end
