! Writes a UT1 file of two grid points with unformatted WRITEs, the second split over two
! records, or reads those points back.
program peer
  implicit none
  character(len=20) :: action, name
  integer :: i, count, id(2, 2), last(2, 2)
  real :: place(3, 2)

  call get_command_argument(1, action)
  call get_command_argument(2, name)
  open (1, file=name, form='unformatted')
  if (action == 'write') then
    call counts([3]); write (1) 6, 1, 86
    call counts([1]); write (1) 'PEER'
    call counts([-1, 0, 2]); write (1) 'GPDT    '
    call counts([-1, 1]); write (1) 101
    call counts([-2, 1, 0, 2]); write (1) 'GPDT    '
    call counts([-3, 1, 0, 10]); write (1) 7, 7, 1.5, 1.5, 1.5, 7, 7, 8, 8, 2.5
    call counts([4]); write (1) 2.5, 2.5, 8, 8
    call counts([-4, 1, 0, 0, 0])
  else
    do i = 1, 20
      read (1)
    end do
    read (1) id(:, 1), place(:, 1), last(:, 1), id(:, 2), place(1, 2)
    read (1) count
    read (1) place(2:3, 2), last(:, 2)
    do i = 1, 2
      print '(2(i1,1x),3(f3.1,1x),i1,1x,i1)', id(:, i), place(:, i), last(:, i)
    end do
  end if

contains

  subroutine counts(values)
    integer, intent(in) :: values(:)
    integer :: k
    do k = 1, size(values)
      write (1) values(k)
    end do
  end subroutine

end program
