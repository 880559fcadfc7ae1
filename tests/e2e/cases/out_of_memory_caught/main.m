function main
% Sizes past any memory or index: each stops with Octave's error, which a
% catch sees; the program goes on.
for n = [2^32 2^40]
  try
    z = zeros(n, n);
    disp(size(z))
  catch err
    disp(err.message)
  end
end
x = [];
try
  x(2^33) = 1;
catch err
  disp(err.message)
end
disp(size(x))
m = zeros(2, 2);
try
  m(3, 2^34) = 5;
catch err
  disp(err.message)
end
disp(size(m))
