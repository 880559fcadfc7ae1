% Steady temperature on a square plate (Jacobi iteration), shown as a
% surface, a contour map and an image with their colour scales.
n = 21;
T = zeros(n);
T(1, :) = 100;            % hot top edge
for it = 1:500
  Tn = T;
  Tn(2:end-1, 2:end-1) = (T(1:end-2, 2:end-1) + T(3:end, 2:end-1) + ...
                          T(2:end-1, 1:end-2) + T(2:end-1, 3:end)) / 4;
  T = Tn;
end
fprintf('centre temperature %.3f\n', T(11, 11));
[X, Y] = meshgrid(linspace(0, 1, n));

figure('Position', [100 100 800 300]);
subplot(1, 3, 1);
s = surf(X, Y, T);
shading interp
title('surface');
v = get(gca, 'View');
fprintf('view %g %g, face colour %s\n', v, get(s, 'FaceColor'));
subplot(1, 3, 2);
contour(X, Y, T, [10 25 50 75]);
axis square
title('isotherms');
subplot(1, 3, 3);
imagesc(T);
colormap(hot(32));
cb = colorbar;
title('image');
fprintf('colour limits %g %g\n', get(gca, 'CLim'));
map = colormap;
fprintf('colormap %d x %d, last row %g %g %g\n', size(map), map(end, :));
fprintf('image axes %g %g %g %g\n', axis);
fprintf('y direction %s\n', get(gca, 'YDir'));
print -dpng plate.png
fprintf('saved: %d\n', exist('plate.png', 'file'));
