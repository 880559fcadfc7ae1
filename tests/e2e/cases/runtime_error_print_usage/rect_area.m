function a = rect_area(w, h)
% RECT_AREA  the area of a w-by-h rectangle.
if nargin < 2
  print_usage();
end
a = w * h;
