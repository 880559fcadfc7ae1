% Analyse a sampled signal: smooth it, find its dominant frequency from the
% spectrum, fit a trend and print a report.
fs = 64;
t = (0:127) / fs;
% a 5 Hz tone with a 12 Hz disturbance and a slow drift
x = 2*sin(2*pi*5*t) + 0.5*sin(2*pi*12*t) + 0.3*t;

% moving average, then a first-order low-pass continued from a known state
b = ones(1, 4) / 4;
smooth = filter(b, 1, x);
[lp, zf] = filter(0.2, [1 -0.8], x(1:64));
lp2 = filter(0.2, [1 -0.8], x(65:end), zf);
fprintf('filter state carried over: %d\n', isequal([lp lp2], filter(0.2, [1 -0.8], x)));

X = fft(x);
n = numel(x);
mag = abs(X(1:n/2)) / n * 2;
f = (0:n/2-1) * fs / n;
[peak, k] = max(mag);
fprintf('dominant frequency: %.2f Hz (amplitude %.3f)\n', f(k), peak);
[~, order] = sort(mag, 'descend');
fprintf('next strongest: %.2f Hz\n', f(order(2)));
spec = fftshift(abs(fft([1 2 3 4 3 2 1 0])))
back = real(ifft(fft(x)));
fprintf('round trip error below 1e-12: %d\n', max(abs(back - x)) < 1e-12);

% trend of the smoothed signal, centred and scaled
[p, S, mu] = polyfit(t, smooth, 1);
fprintf('trend slope per scaled unit: %.4f, centre %.4f, scale %.4f\n', p(1), mu(1), mu(2));
fprintf('trend at t = 1: %.4f\n', polyval(p, (1 - mu(1)) / mu(2)));
fprintf('same through polyval with mu: %.4f\n', polyval(p, 1, [], mu));
fprintf('residual norm %.4f with %d degrees of freedom\n', S.normr, S.df);
[q2, S2] = polyfit(t(1:6), smooth(1:6), 2);
fprintf('quadratic fit R: %s\n', mat2str(S2.R, 4));
names = fieldnames(S2);
fprintf('%s ', names{:}); fprintf('\n');

% the same tone found with a 2-D transform of a stacked pair of records
P = abs(fft2([x(1:8); x(9:16)]));
disp(round(P * 100) / 100)

% convolution shapes and deconvolution give the pieces back
h = [1 2 1];
full = conv([1 0 -1 2], h)
same = conv([1 0 -1 2], h, 'same')
valid = conv([1 0 -1 2], h, 'valid')
[q, r] = deconv(full, h)
edges = conv2([0 0 1 1; 0 0 1 1; 0 0 1 1], [1 -1], 'valid')
blur = filter2([1 1; 1 1] / 4, magic(4))
area = cumtrapz(t(1:5), x(1:5))
