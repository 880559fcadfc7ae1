% Structured matrices, matrix functions and a little number theory.
1;
function check(name, ok)
  if ok
    fprintf('%-28s ok\n', name);
  else
    fprintf('%-28s FAILED\n', name);
  end
end

T = toeplitz([4 1 0 0])
H = hankel(1:3, 3:6)
V = vander([1 2 3])
P = pascal(4)
L = pascal(4, 1)
check('pascal factor', isequal(L * L', pascal(4)) || isequal(abs(L) * abs(L'), P));
Hi = hilb(4);
fprintf('cond(hilb(4)) = %.4e\n', cond(Hi));
check('hilbert is symmetric', isequal(Hi, Hi'));

% rotation generator: expm gives a rotation, sqrtm undoes a square
A = [0 -pi/2; pi/2 0];
R = expm(A)
E = expm([1 2; 0 3])
B = [5 4; 4 5];
S = sqrtm(B)
check('sqrtm squares back', norm(S * S - B) < 1e-12);
N = null([1 2 3; 2 4 6])
check('null space', norm([1 2 3; 2 4 6] * N) < 1e-12);
Q = orth([1 1; 1 1; 0 0])
[X, Y] = ndgrid(1:3, [10 20])
c = cross([1 2 3; 4 5 6], [0 0 1; 1 0 0], 2)
d = dot([1 2; 3 4], [5 6; 7 8], 2)

% numbers
f = factor(2 * 3^2 * 7 * 11)
[pf, mult] = factor(720)
ways = nchoosek(8, 3)
pairs = nchoosek([2 3 5 7], 2)
orders = perms([1 2 3])
fprintf('gcd %d, lcm %d\n', gcd(84, 36), lcm(84, 36));
g = gammaln([1 5 10.5])
bt = beta([1 2 3], [2 2 2])
iv = erfinv([-0.5 0 0.5 0.9])
