% Element-wise arithmetic and functions over 10^7 elements, a cumulative sum
% and a mask that zeroes the elements it leaves out.
n = 1e7;
x = mod((1:n)' * 7919, 10007) / 10007;
t = tic;
y = sin(x).*x + 2*x.^2 - 1;
c = cumsum(y);
m = y > .5 & x < .9;
y(~m) = 0;
e = toc(t);
fprintf('time %.6f\n', e);
fprintf('checksum %.15g\n', sum(y) + c(end));
