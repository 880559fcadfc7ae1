function n = width_n
% Octave calls this; the translator replaces the name by the defined value.
n = 5;
