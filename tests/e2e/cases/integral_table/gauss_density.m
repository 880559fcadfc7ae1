function y = gauss_density(x)
  y = exp(-x.^2 / 2) / sqrt(2 * pi);
end
