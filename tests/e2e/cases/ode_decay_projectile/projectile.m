function dy = projectile(t, y)
  g = 9.81;
  c = 0.05;
  v = sqrt(y(3)^2 + y(4)^2);
  dy = [y(3); y(4); -c * v * y(3); -g - c * v * y(4)];
end
