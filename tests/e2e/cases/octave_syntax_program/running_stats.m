## Copyright (C) 2021 Jane Doe <jane.doe@example.org>
##
## This program is free software; you can redistribute it and/or modify it
## under the terms of the GNU General Public License as published by the
## Free Software Foundation; either version 3 of the License, or (at your
## option) any later version.

## -*- texinfo -*-
## @deftypefn {} {[@var{m}, @var{s}] =} running_stats (@var{x})
## Mean and standard deviation of @var{x}, computed in one pass.
## @end deftypefn

function [m, s] = running_stats (x)
  %{
  Welford's method: the mean and the sum of squared deviations
  are updated one sample at a time.
  %}
  n = 0;
  m = 0;
  q = 0;
  for (k = 1:numel (x))
    n++;
    d = x(k) - m;
    m += d / n;
    q += d * (x(k) - m);
  endfor
  if (n > 1)
    s = sqrt (q / (n - 1));
  else
    s = 0;
  endif
endfunction
