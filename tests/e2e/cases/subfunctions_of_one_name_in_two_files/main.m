function main
% Two files hold a subfunction "scale" each; clipped.m has a subfunction "max"
% of its own, which the other files do not see.
x = [3 -8 4 1 5];
disp(rescale_unit(x))
disp(rescale_percent(x))
disp(clipped(x))
disp(max(x))
