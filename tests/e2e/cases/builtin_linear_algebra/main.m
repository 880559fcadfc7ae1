A = [4 -2; 1 1];
disp(det(A))
disp(inv(A))
disp(trace(A))
disp(rank(A))
b = [2; 3];
x = A \ b
disp(norm([3 4]))
disp(dot([1 2 3], [4 5 6]))
disp(cross([1 0 0], [0 1 0]))
e = eig([2 0; 0 3])
s = svd([3 0; 0 4])
B = A * A'
C = A .* 2
